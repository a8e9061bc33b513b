// Cost of one headless fight frame: the arena, two fighters with physics, animation, AI, the
// autopilot and the screens, on the virtual clock (rendering excluded: headless runs draw nothing).
#include <benchmark/benchmark.h>

#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "content/harness/Autopilot.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"

namespace {

void BM_HeadlessFightFrame(benchmark::State& state) {
    engine::Input::Reset();
    engine::Random::InitState(11);
    engine::testing::TestEngine t;
    content::AddGameSystems(t.engine());
    t.engine().AddSystem<content::Autopilot>();
    content::InstallBuildList();
    t.loadScene("Game_myown");
    t.advance(6.0);  // past the opening freeze: both fighters move and fight
    int frames = 0;
    for (auto _ : state) {
        t.step(1);
        // A fight ends in a fall after some 20 s; a fresh round keeps the frames representative.
        if (++frames == 60 * 12) {
            state.PauseTiming();
            t.loadScene("Game_myown");
            t.advance(6.0);
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeadlessFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

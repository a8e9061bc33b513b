// The whole game as `ringside --headless --autopilot --seconds 600` runs it: from the first
// scene (consent, start-up, the menus) through fight after fight, the autopilots playing, on the
// virtual clock. One iteration is one whole run. Counters: the real-time factor (game seconds per
// second of wall time), microseconds per frame, and each stage's share of the frame (fixed steps
// with physics, input with the UI, Update, routines, animation, LateUpdate, render with OnGUI and
// the systems' end of frame, end of frame with destroys and scene loads).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "content/harness/Autopilot.h"
#include "content/harness/FlowAutopilot.h"
#include "content/harness/SelectionAutopilot.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameStageTimes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"

namespace {

constexpr double kGameSeconds = 600.0;

void BM_WholeGameHeadless(benchmark::State& state) {
    engine::FrameStageTimes stages;
    double wallSeconds = 0.0;
    double gameSeconds = 0.0;
    for (auto _ : state) {
        engine::Input::Reset();
        engine::testing::TestEngine t;
        engine::Engine& e = t.engine();
        content::AddGameSystems(e);
        // The app's defaults for an unseeded run.
        e.AddSystem<content::Autopilot>(7);
        e.AddSystem<content::SelectionAutopilot>(11);
        e.AddSystem<content::FlowAutopilot>();
        content::InstallBuildList();
        engine::SceneManager::LoadScene(0);
        e.scenes().applyPending();
        engine::VirtualClock clock;
        e.SetStageTimes(&stages);

        // Only the run is timed: not the set-up, nor freeing the engine and its folder after it.
        const auto start = std::chrono::steady_clock::now();
        e.RunFor(kGameSeconds, clock);
        const double run = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(run);
        wallSeconds += run;
        gameSeconds += engine::Time::unscaledTimeD;
        e.SetStageTimes(nullptr);
    }
    const double frames = static_cast<double>(stages.frames);
    state.counters["realtime_x"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["frame_us"] = frames > 0 ? wallSeconds * 1e6 / frames : 0.0;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    const double total = stages.total();
    for (int s = 0; s < engine::FrameStageTimes::kStageCount; ++s)
        state.counters[std::string("share_") + engine::FrameStageTimes::names[static_cast<std::size_t>(s)]] =
            total > 0 ? stages.seconds[static_cast<std::size_t>(s)] / total : 0.0;
}
// A whole run takes about a second; class-level state of the game lives for the process, so
// every iteration after the first starts where the earlier runs left it (as a second launch
// would not): one run per process is the figure to quote.
BENCHMARK(BM_WholeGameHeadless)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    // The build's assets, as the tests find them, unless the caller points elsewhere.
    setenv("RINGSIDE_ASSETS", RINGSIDE_BUILD_ASSETS, 0);
    // The game's log lines are kept in memory, as in the tests, not printed over the results.
    engine::Debug::Configure(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

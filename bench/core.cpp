// Frame overhead of the core loop: objects with an Update, and routines resumed every frame.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"

namespace {

class Spinner : public engine::MonoBehaviour {
public:
    float angle = 0.0f;
    void Update() override { angle += engine::Time::deltaTime; }
};

class Looper : public engine::MonoBehaviour {
public:
    long resumes = 0;
    engine::Routine loop() {
        for (;;) {
            ++resumes;
            co_await engine::NextFrame{};
        }
    }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    engine::testing::TestEngine t;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    t.step(1);
    for (auto _ : state) t.step(1);
    // items/s is objects updated per second: its inverse is the cost per object per frame.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
    engine::testing::TestEngine t;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* l = engine::GameObject::Create("r")->AddComponent<Looper>();
        l->StartCoroutine(l->loop());
    }
    t.step(1);
    for (auto _ : state) t.step(1);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutineResume)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

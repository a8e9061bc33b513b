// Frame overhead of the core loop: objects with an Update, and routines resumed every frame.
#include <benchmark/benchmark.h>

#include <vector>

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

// Destroys `count` objects in one frame and frees them at its end; arg 1 gives each a routine
// that is waiting for the next frame (its host's routines go with it).
void BM_DestroyObjects(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const bool withRoutine = state.range(1) != 0;
    engine::testing::TestEngine t;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<engine::GameObject*> objects;
        objects.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            auto* go = engine::GameObject::Create("d");
            auto* l = go->AddComponent<Looper>();
            if (withRoutine) l->StartCoroutine(l->loop());
            objects.push_back(go);
        }
        t.step(1);
        state.ResumeTiming();
        for (engine::GameObject* go : objects) engine::Destroy(*go);
        t.step(1);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DestroyObjects)->Args({16384, 0})->Args({16384, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

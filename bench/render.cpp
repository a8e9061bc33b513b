// Frame time of the renderer under SDL's offscreen driver (Mesa's software GL): the showcase
// scene, and 200 primitives under 50 widgets, at each quality level. Reports the median frame
// in ms, the frames per second it allows, and the peak resident memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "content/ShowcaseScene.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/sdl/WindowSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {
double peakRssMiB() {
    rusage usage{};
    // ru_maxrss is the highest value since the process started and never falls, so a later
    // benchmark's figure includes the peaks of those run before it.
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Creates its objects in the current engine, so runFrames calls it once the engine and its systems
// are there.
void buildCrowdedScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 9, -16});
    cam->transform().LookAt({0, 0, 2});
    cam->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(Quaternion::Euler(50, -30, 0));
    sun->AddComponent<Light>();
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetLocalScale({40, 1, 40});
    floor->AddComponent<MeshRenderer>(PrimitiveType::Plane, Material::Colored(Color::gray()))->castShadows = false;

    const PrimitiveType types[] = {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                   PrimitiveType::Cylinder};
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("Prim");
        // Twenty columns by ten rows: x runs from -9.5 to 9.5, z from 0 to 10.8.
        go->transform().SetPosition({static_cast<float>(i % 20) - 9.5f, 1.0f, static_cast<float>(i / 20) * 1.2f});
        go->transform().SetLocalScale({0.6f, 0.6f, 0.6f});
        // The colour changes with i, red from 0.2 to 0.996 and blue from 0.9 to 0.104, so no two
        // primitives are given the same one.
        Color c{0.2f + 0.004f * static_cast<float>(i), 0.5f, 0.9f - 0.004f * static_cast<float>(i), 1};
        go->AddComponent<MeshRenderer>(types[i % 4], Material::Colored(c));
    }

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<UIRect>();
    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::Create("Widget", canvas);
        // Ten columns 120 apart and five rows 60 apart, so the 110 by 40 widgets do not overlap.
        // Number 49 sits at 1150, 300.
        go->AddComponent<UIRect>()->SetAnchored(
            {0, 0}, {110, 40},
            {70.0f + static_cast<float>(i % 10) * 120.0f, 60.0f + static_cast<float>(i / 10) * 60.0f});
        // Even numbers become buttons on an image, odd ones labels: 25 of each.
        if (i % 2 == 0) {
            go->AddComponent<Image>()->color = {0.1f, 0.1f, 0.2f, 0.7f};
            go->AddComponent<Button>();
        } else {
            auto* text = go->AddComponent<Text>();
            text->text = "Label " + std::to_string(i);
            text->fontSize = 20;
        }
    }
}

void runFrames(benchmark::State& state, void (*build)()) {
    // Set before the window and the scene are made, so both are built under the level being
    // measured.
    QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
    engine::testing::TestEngine t;
    t.engine().AddSystem<InputSystem>();
    auto* window = t.engine().AddSystem<sdl::WindowSystem>(sdl::WindowOptions{1280, 720, false, false, "bench"});
    // Without a window there is no renderer to time. The run is marked as failed, and the return
    // comes before the timing loop, which must not run after SkipWithError.
    if (!window->isOpen()) {
        state.SkipWithError(window->error().c_str());
        return;
    }
    t.engine().AddSystem<UISystem>();
    build();
    t.step(10);  // uploads, text rasterising
    window->renderer()->Finish();

    std::vector<double> ms;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        t.step();
        // Inside the timed span, so the frame's time includes finishing its rendering and not just
        // issuing it.
        window->renderer()->Finish();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    // For an even count this is the upper of the two middle values: with 4 frames, the third
    // smallest. The median keeps a few slow frames from shifting the result.
    double median = ms.empty() ? 0.0 : ms[ms.size() / 2];
    state.counters["median_ms"] = median;
    // A median of 20 ms gives 50; the test avoids dividing by zero when no frame was timed.
    state.counters["fps"] = median > 0 ? 1000.0 / median : 0.0;
    state.counters["draw_calls"] = window->renderer()->stats().drawCalls;
    state.counters["peak_rss_MiB"] = peakRssMiB();
    state.SetLabel(QualitySettings::names[static_cast<size_t>(state.range(0))]);
}

void BM_ShowcaseFrame(benchmark::State& state) { runFrames(state, content::BuildShowcaseScene); }
void BM_Primitives200Widgets50Frame(benchmark::State& state) { runFrames(state, buildCrowdedScene); }
}  // namespace

// DenseRange gives levels 0, 1 and 2, which runFrames also uses to index the quality names. A new
// level needs the range widened.
BENCHMARK(BM_ShowcaseFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Primitives200Widgets50Frame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Written out instead of BENCHMARK_MAIN because the drivers must be chosen before a benchmark
// opens a window.
int main(int argc, char** argv) {
    // No display needed: Mesa's software GL through SDL's offscreen driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The final 0 keeps a value already set in the environment, so a caller can still pick another
    // driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

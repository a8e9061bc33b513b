// The fight as a player sees it: the arena scene with the autopilot in a real 1280x720 window on
// SDL's offscreen driver (Mesa's software GL), at each quality level (/0 Low, /1 Medium, /2 High)
// and at the level a device gets by default (/default); /default/2400x1080 and /2/2400x1080 are
// the same in a phone's window of 2400x1080. Every run starts as the game does on a
// new device: the window measures the GPU, which sets the default level and how much
// anti-aliasing the device affords; the numbered runs then choose their level as a player would.
// Each frame is one engine frame of 1/60 s plus glFinish. Counters: fps from the median frame,
// and the median milliseconds of each stage of the renderer (timed in a second pass that waits
// for the GPU after every stage); /default also shows the start-up measurement. /0/filtered is
// Low with the filtered stretch even where the measurement chose pixel doubling, for comparison;
// /0/doubled/2400x1080 is Low pixel-doubled whatever the measurement chose (the picture a slow
// phone gets), so that its figures do not move with a noisy start-up measurement.
// The minimum time is wall time: the frame's work is mostly on the driver's threads, and three
// seconds of the main thread's own time took some thirty seconds a row.
// Run it as the target device would: LP_NUM_THREADS=2 taskset -c 0,1 bench_fight_rendered
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "content/harness/Autopilot.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/QualitySettings.h"
#include "engine/sdl/WindowSystem.h"
#include "engine/testing/TestEngine.h"

namespace {

constexpr int kWarmUpFrames = 120;  // past the opening freeze, textures and text uploaded

double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// How a numbered run enlarges a half-size view: as the measurement chose, filtering, or repeating pixels.
enum class Stretch { Measured, Filtered, Doubled };

void runFight(benchmark::State& state, int level, Stretch stretch = Stretch::Measured, int width = 1280,
              int height = 720) {
    engine::QualitySettings::Reset();
    engine::Input::Reset();
    engine::Random::InitState(11);
    engine::testing::TestEngine t;
    engine::sdl::WindowSystem* window = nullptr;
    content::GameSystemsSetup setup;
    setup.addDisplay = [&](engine::Engine& e) {
        window = e.AddSystem<engine::sdl::WindowSystem>(
            engine::sdl::WindowOptions{width, height, false, false, "bench", true});
        return window->isOpen();
    };
    if (!content::AddGameSystems(t.engine(), setup)) {
        state.SkipWithError(window ? window->error().c_str() : "no window");
        return;
    }
    if (level >= 0) engine::QualitySettings::SetQualityLevel(level);
    if (stretch != Stretch::Measured) engine::QualitySettings::SetPixelDoubling(stretch == Stretch::Doubled);
    t.engine().AddSystem<content::Autopilot>();
    content::InstallBuildList();
    t.loadScene("Game_myown");
    t.step(kWarmUpFrames);
    engine::Renderer& renderer = *window->renderer();
    renderer.Finish();

    std::vector<double> frames;
    int frameCount = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        t.step();
        renderer.Finish();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // A fight ends in a fall after some 20 s; a fresh round keeps the frames representative.
        if (++frameCount == 60 * 12) {
            state.PauseTiming();
            t.loadScene("Game_myown");
            t.step(kWarmUpFrames);
            frameCount = 0;
            state.ResumeTiming();
        }
    }

    // The stages, timed apart (waiting for the GPU after each one slows the frame itself).
    renderer.SetStageTiming(true);
    std::vector<double> scene, shadows, resolve, ui;
    for (int i = 0; i < 60; ++i) {
        t.step();
        const engine::RenderStats& s = renderer.stats();
        scene.push_back(s.sceneMs);
        shadows.push_back(s.shadowsMs);
        resolve.push_back(s.resolveMs);
        ui.push_back(s.uiMs);
    }
    renderer.SetStageTiming(false);

    const double frame = median(frames);
    state.counters["frame_ms"] = frame;
    state.counters["fps"] = frame > 0 ? 1000.0 / frame : 0.0;
    state.counters["scene_ms"] = median(scene);
    state.counters["shadows_ms"] = median(shadows);
    state.counters["resolve_ms"] = median(resolve);
    state.counters["ui_ms"] = median(ui);
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    if (level < 0) {
        state.counters["probe_stretch_ms"] = window->qualityChoice().speed.stretchMs;
        state.counters["probe_msaa_ms"] = window->qualityChoice().speed.multisampleMs;
        state.counters["probe_doubling_ms"] = window->qualityChoice().speed.pixelDoublingMs;
    }
    const int shown = engine::QualitySettings::GetQualityLevel();
    state.SetLabel(engine::QualitySettings::names[static_cast<std::size_t>(shown)] + " " +
                   std::to_string(renderer.stats().sceneWidth) + "x" + std::to_string(renderer.stats().sceneHeight) +
                   " x" + std::to_string(renderer.stats().samples) +
                   (renderer.stats().pixelDoubling ? " pixel-doubled" : ""));
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (int level = 0; level < 3; ++level)
        benchmark::RegisterBenchmark(("BM_FightFrameRendered/" + std::to_string(level)).c_str(),
                                     [level](benchmark::State& s) { runFight(s, level); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(3.0)
            ->UseRealTime();
    benchmark::RegisterBenchmark("BM_FightFrameRendered/0/filtered",
                                 [](benchmark::State& s) { runFight(s, 0, Stretch::Filtered); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(3.0)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_FightFrameRendered/default", [](benchmark::State& s) { runFight(s, -1); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(3.0)
        ->UseRealTime();
    // A phone's window: about three times the pixels.
    benchmark::RegisterBenchmark("BM_FightFrameRendered/default/2400x1080",
                                 [](benchmark::State& s) { runFight(s, -1, Stretch::Measured, 2400, 1080); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(3.0)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_FightFrameRendered/2/2400x1080",
                                 [](benchmark::State& s) { runFight(s, 2, Stretch::Measured, 2400, 1080); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(3.0)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_FightFrameRendered/0/doubled/2400x1080",
                                 [](benchmark::State& s) { runFight(s, 0, Stretch::Doubled, 2400, 1080); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(3.0)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

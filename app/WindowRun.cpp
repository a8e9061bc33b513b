#include "app/WindowRun.h"

#include <chrono>
#include <cstdio>

#include "engine/core/FrameTimes.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/sdl/SdlInput.h"

namespace app {

namespace {
constexpr int kDefaultFrameRate = 60;
// A screen-report run draws one frame in this many: it reads the screens' layout and the measured
// text, which a drawn frame refreshes, and most of its time would go to drawing pictures nobody
// looks at.
constexpr int kScreenReportDrawEvery = 4;
}  // namespace

int RunWindowed(engine::Engine& engine, engine::sdl::WindowSystem& window, const AppOptions& options) {
    engine::WallClock clock;
    return RunWindowed(engine, window, options, clock);
}

int RunWindowed(engine::Engine& engine, engine::sdl::WindowSystem& window, const AppOptions& options,
                engine::Clock& clock) {
    for (size_t i = 0; i < options.screenshots.size(); ++i)
        window.ScheduleScreenshot(options.screenshots[i], options.screenshotTimes[i]);
    engine::FrameTimes frameTimes;
    const double start = engine::Time::unscaledTimeD;
    const int drawEvery = options.screenReport.empty() ? 1 : kScreenReportDrawEvery;
    long frame = 0;
    while (!engine::Application::quitRequested()) {
        window.SetDrawing(frame++ % drawEvery == 0);
        if (options.seconds > 0 && engine::Time::unscaledTimeD - start >= options.seconds) break;
        const auto frameStart = std::chrono::steady_clock::now();
        engine.RunFrame(clock.NextFrameSeconds());
        if (options.fps) {
            // The time to make the frame, GPU included; the pacing that follows is not counted.
            if (engine::Renderer* renderer = window.renderer()) renderer->Finish();
            frameTimes.Add(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count());
        }
        int fps = engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate : kDefaultFrameRate;
        clock.Pace(1.0 / fps);
    }
    if (options.fps) std::printf("%s\n", frameTimes.Summary().c_str());
    engine::sdl::ShutdownInput();
    return 0;
}

}  // namespace app

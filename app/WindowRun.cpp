#include "app/WindowRun.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/sdl/SdlInput.h"

namespace app {

namespace {
constexpr int kDefaultFrameRate = 60;
}

int RunWindowed(engine::Engine& engine, engine::sdl::WindowSystem& window, const AppOptions& options) {
    engine::WallClock clock;
    return RunWindowed(engine, window, options, clock);
}

int RunWindowed(engine::Engine& engine, engine::sdl::WindowSystem& window, const AppOptions& options,
                engine::Clock& clock) {
    for (size_t i = 0; i < options.screenshots.size(); ++i)
        window.ScheduleScreenshot(options.screenshots[i], options.screenshotTimes[i]);
    const double start = engine::Time::unscaledTimeD;
    while (!engine::Application::quitRequested()) {
        if (options.seconds > 0 && engine::Time::unscaledTimeD - start >= options.seconds) break;
        engine.RunFrame(clock.NextFrameSeconds());
        int fps = engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate : kDefaultFrameRate;
        clock.Pace(1.0 / fps);
    }
    engine::sdl::ShutdownInput();
    return 0;
}

}  // namespace app

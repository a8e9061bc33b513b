/*
 * Opens the display for main, applying the command line's quality level before the window system
 * is added and its density after.
 */
#include "app/AppWindow.h"

#include "engine/core/platform/Screen.h"
#include "engine/render/QualitySettings.h"
#include "engine/sdl/SdlInput.h"

namespace app {

bool AppWindow::Open(engine::Engine& engine, const AppOptions& options) {
    engine::sdl::WindowOptions size;
    size.width = options.windowWidth;
    size.height = options.windowHeight;
    size.fullscreen = options.fullscreen;
    if (options.quality >= 0) engine::QualitySettings::SetQualityLevel(options.quality);
    // A level given on the command line needs no measurement.
    size.measureQuality = options.quality < 0;
    auto* opened = engine.AddSystem<engine::sdl::WindowSystem>(size);
    if (!opened->isOpen()) {
        error = opened->error();
        return false;
    }
    // Set only on success: main runs the windowed loop when this is not null. RunWindowed shuts
    // down the input started below.
    window = opened;
    if (options.dpi > 0.0f) engine::Screen::dpi = options.dpi;
    engine::sdl::InitInput();
    return true;
}

}  // namespace app

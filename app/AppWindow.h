// The window of a run with a display: adds the window system (SDL window, GL context and
// renderer) to the engine with the command line's size and mode, and starts SDL's device input.
#pragma once

#include <string>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/sdl/WindowSystem.h"

namespace app {

class AppWindow {
public:
    // False (with the reason in `error`) when no window could be opened.
    bool Open(engine::Engine& engine, const AppOptions& options);

    engine::sdl::WindowSystem* window = nullptr;
    std::string error;
};

}  // namespace app

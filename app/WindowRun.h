// The game loop with a display: wall-clock frames paced to Application::targetFrameRate (60 when
// unset), scheduled screenshots, and an end after --seconds when given.
#pragma once

#include "app/AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/sdl/WindowSystem.h"

namespace app {

int RunWindowed(engine::Engine& engine, engine::sdl::WindowSystem& window, const AppOptions& options);
// The same with frames from `clock` (a recorder or a replay around a wall clock).
int RunWindowed(engine::Engine& engine, engine::sdl::WindowSystem& window, const AppOptions& options,
                engine::Clock& clock);

}  // namespace app

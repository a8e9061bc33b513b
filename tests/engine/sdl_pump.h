// For the tests that feed the engine real SDL events: a system that drains SDL's queue into
// engine::sdl::HandleInputEvent where the window system would (after the InputSystem opens the
// frame), so an event pushed before a step is seen in that step.
#pragma once

#include <SDL.h>

#include "engine/core/EngineSystem.h"
#include "engine/sdl/SdlInput.h"

namespace sdltest {

class SdlPump : public engine::EngineSystem {
public:
    void PollInput() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) engine::sdl::HandleInputEvent(e);
    }
};

}  // namespace sdltest

// The engine systems a run of the game needs, in the order the frame relies on: input first,
// then the display (when there is one), then the screens, physics, animation and sound. The app
// and the scenario tests both start the game through this.
#pragma once

#include <functional>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace content {

struct GameSystemsSetup {
    engine::AudioOutput audio = engine::AudioOutput::Silent;
    // Adds the window and renderer right after the input system; returns false when no display
    // could be made, and nothing more is added then. Empty: a headless run.
    std::function<bool(engine::Engine&)> addDisplay;
};

// False when the display could not be added.
bool AddGameSystems(engine::Engine& engine, const GameSystemsSetup& setup = {});

}  // namespace content

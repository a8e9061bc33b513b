// Registers the kit's shared resources by name: the settings asset "GameSettings" (defaults), and
// the blueprints "AudioPlayer", "InputManager" and "UI" (a canvas with the screen manager, its
// fader and the on-screen controls, no screens). Content that adds screens and the HUD builds on
// BuildUserInterface and registers "UI" again with its own builder.
#pragma once

#include "engine/core/GameObject.h"

namespace kit {

void RegisterResources();

// The user-interface root: Canvas + UIManager, a "UIFader" child (drawn above everything) and a
// "GameControls" child holding the on-screen stick and buttons. Returns the root.
engine::GameObject* BuildUserInterface();

}  // namespace kit

// The fight's user interface, the "UI" resource: the kit's root (screen manager, fader, on-screen
// controls) with the HUD screen (both health bars, names, round scores, banners, clock, pause
// button, the player's portrait), the paused dialog, the times-up dialog, the result screens
// "LevelComplete" and "GameOver", and the mid-fight fighter selection panel, each button wired
// to its handler. It survives scene loads; the fight scene binds its clock and dialogs to it.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

// Screen names of the fight's user interface.
inline constexpr const char* kHudScreen = "HUD";
inline constexpr const char* kPausedScreen = "Paused";
inline constexpr const char* kTimesUpScreen = "TimesUp";
inline constexpr const char* kGetHealthScreen = "GetHealth";
inline constexpr const char* kPlayerSelectScreen = "PlayerSelect";

// Registers "UI" (before the kit's own default).
void RegisterFightHud();

// Points the fight scene's clock and dialogs (on the main camera) at the surviving user
// interface and shows the controls and the pause button for the new round.
void BindFightHud(engine::GameObject& mainCamera);

}  // namespace content

// The fight scene "Game_myown": a ring in an arena, the two spawn points, the bootstrap that
// brings up the shared services (input manager, audio player, user interface, game camera), the
// opening freeze, and the follow camera blueprint "GameCamera".
#pragma once

namespace content {

inline constexpr const char* kFightSceneName = "Game_myown";
// The fighter the player gets when none was picked in character selection.
inline constexpr const char* kDefaultPlayerFighter = "CaptainVolt";

// Registers the fight's resources once: the kit's services, the fighter and effect blueprints
// and "GameCamera". Start-up calls it before the first scene loads.
void RegisterFightResources();

// Builds the scene into the active scene (a build-list builder).
void BuildFightScene();

}  // namespace content

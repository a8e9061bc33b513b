// Sound effects through the kit's global audio player, for the fight and the screens around it.
#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace game {

// Plays a sound effect by name at a world position; an empty name, or no audio player in the
// running game, plays nothing.
void PlaySfxAt(const std::string& sfxName, engine::Vector3 position);

}  // namespace game

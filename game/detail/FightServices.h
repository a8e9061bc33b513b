// The fighters' ways into the character kit's shared services: sound effects through the global
// audio player and shakes of the main camera. Each does nothing when the service is absent.
#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace game::detail {

// Plays a sound effect by name at a world position; an empty name plays nothing.
void PlaySfxAt(const std::string& sfxName, engine::Vector3 position);
// Shakes the main camera when it carries a camera-shake component.
void ShakeCamera(float intensity);

}  // namespace game::detail

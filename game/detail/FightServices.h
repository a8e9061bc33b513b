// The fighters' ways into the character kit's shared services: sound effects through the global
// audio player, shakes of the main camera and the health component. Each does nothing when the
// service is absent.
#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game::detail {

// Plays a sound effect by name at a world position; an empty name plays nothing.
void PlaySfxAt(const std::string& sfxName, engine::Vector3 position);
// Shakes the main camera when it carries a camera-shake component.
void ShakeCamera(float intensity);
// Reports a landed hit to the fight's listeners and takes the damage off the target's health
// component. True when it was the killing blow: the health component's "Death" message then does
// the rest, and the caller stops handling the hit.
bool TakeHit(engine::GameObject& target, engine::GameObject* attacker, int damage);

}  // namespace game::detail

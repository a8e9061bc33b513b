// The fighters' ways into the character kit's shared services: shakes of the main camera and the
// health component (sound effects: game/SoundEffects.h). Each does nothing when the service is
// absent.
#pragma once

#include "game/DamageObject.h"

namespace engine {
class GameObject;
}

namespace game::detail {

// Shakes the main camera when it carries a camera-shake component.
void ShakeCamera(float intensity);
// Reports a landed hit to the fight's listeners and takes the damage off the target's health
// component. True when it was the killing blow: the health component's "Death" message then does
// the rest, and the caller stops handling the hit.
bool TakeHit(engine::GameObject& target, engine::GameObject* attacker, const DamageObject& move);

}  // namespace game::detail

// One attack: the animation trigger that plays it, its damage and timing, and the hit box it
// reaches. Shared by reference (std::shared_ptr) between the attacker and whatever it hits.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class DamageObject {
public:
    // Scene data: fields are filled in by the fighter's blueprint.
    DamageObject() = default;
    // An attack made at run time (a projectile's hit); logs "Damage" and the amount.
    DamageObject(int damage, engine::GameObject* inflictor);

    std::string animTrigger;  // empty: the move is unavailable
    int damage = 0;
    float duration = 1.0f;        // seconds until the fighter is ready again
    float comboResetTime = 0.5f;  // seconds after `duration` in which the next press continues a chain
    std::string hitSFX;
    bool knockDown = false;
    bool slowMotionEffect = false;
    bool DefenceOverride = false;  // cannot be blocked
    bool isGroundAttack = false;
    float CollSize = 0.0f;      // hit box edge, in height and along the fight line
    float collDistance = 0.0f;  // hit box centre ahead of the fighter
    float collHeight = 0.0f;    // hit box centre above the fighter's origin
    engine::Ref<engine::GameObject> inflictor;
};

}  // namespace game

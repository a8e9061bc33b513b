/*
 * Counts a weapon's uses down, switches its hit sound near the end and spawns its remains.
 * Reaching 0 uses breaks nothing by itself: BreakWeapon has to be called.
 */
#include "game/Weapon.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"

namespace game {

void Weapon::useWeapon() { usesLeft = std::clamp(usesLeft - 1, 0, 1000); }

void Weapon::onHitSomething() {
    if (degenerateType == DEGENERATETYPE::DEGENERATEONHIT) useWeapon();
    // Tested after the wear: an on-hit weapon going from 2 uses to 1 gets the break sound now,
    // ready for its next hit.
    if (usesLeft == 1 && attack) attack->hitSFX = breakSound;
}

void Weapon::BreakWeapon() {
    if (!brokenRemains) return;
    engine::Vector3 at = handModel ? handModel->transform().position() : engine::Vector3::zero();
    engine::Instantiate(brokenRemains, at, engine::Quaternion::identity());
}

}  // namespace game

/*
 * Watches a single fighter and tells it when it comes into reach and when it leaves, with
 * playerinRange marking which message is due next. Being taken plays the effect and sound, equips
 * the weapon on this component and removes the object.
 */
#include "game/weaponPick2.h"

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "game/SoundEffects.h"
#include "game/detail/MessageArgs.h"

namespace game {

weaponPick2::weaponPick2() {
    OnMessage("OnPickup", [this](const engine::MessageArg& a) { OnPickup(detail::ObjectArgument(a)); });
}

void weaponPick2::LateUpdate() {
    engine::GameObject* watched = enemy.get();
    // Without a fighter to watch, no message is sent and playerinRange stays as it is.
    if (!watched) return;
    float distance = engine::Vector3::Distance(watched->transform().position(), transform().position());
    if (!playerinRange && distance < pickUpRange) {
        playerinRange = watched;
        watched->SendMessage("ItemInRange", &gameObject());
    } else if (playerinRange && distance > pickUpRange) {
        watched->SendMessage("ItemOutOfRange", &gameObject());
        playerinRange = nullptr;
    }
}

void weaponPick2::OnPickup(engine::GameObject* /*player*/) {
    if (pickupEffect) engine::Instantiate(pickupEffect, transform().position(), engine::Quaternion::identity());
    if (!SFX.empty()) PlaySfxAt(SFX, transform().position());
    equipWeapon(weapon);
    engine::Destroy(&gameObject());
}

// Equips as OnPickup does, but with no effect or sound, and the pick-up stays in the scene.
void weaponPick2::GiveWeaponToPlayer(engine::GameObject* /*player*/) { equipWeapon(weapon); }

void weaponPick2::equipWeapon(std::shared_ptr<Weapon> w) {
    currentWeapon = std::move(w);
    // A null weapon just empties currentWeapon.
    if (!currentWeapon) return;
    if (currentWeapon->attack) currentWeapon->attack->inflictor = &gameObject();
    if (currentWeapon->handModelPrefab && weaponBone) {
        engine::Transform* bone = weaponBone.get();
        // The copy is parented to the bone and so follows it. It is stored in the shared weapon
        // record, where BreakWeapon looks for the place to leave the remains.
        currentWeapon->handModel =
            engine::Instantiate(currentWeapon->handModelPrefab, bone->position(), bone->rotation(), bone);
    }
}

}  // namespace game

/*
 * Measures distances late in each frame and remembers in playerinRange the fighter it has told, so
 * each range message goes out once per visit. An "OnPickup" message hands the weapon over and ends
 * the pick-up.
 */
#include "game/WeaponPickup.h"

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "game/My_PlayerWeapons.h"
#include "game/SoundEffects.h"
#include "game/detail/MessageArgs.h"

namespace game {

namespace {

float distanceTo(const engine::GameObject& a, const engine::GameObject& b) {
    return engine::Vector3::Distance(a.transform().position(), b.transform().position());
}

}  // namespace

WeaponPickup::WeaponPickup() {
    OnMessage("OnPickup", [this](const engine::MessageArg& a) { OnPickup(detail::ObjectArgument(a)); });
}

void WeaponPickup::LateUpdate() {
    for (engine::GameObject* fighter : engine::GameObject::FindGameObjectsWithTag("Player")) {
        // The first fighter found close enough is recorded, and the record keeps the others from
        // being told.
        if (!playerinRange && distanceTo(*fighter, gameObject()) < pickUpRange) {
            playerinRange = fighter;
            fighter->SendMessage("ItemInRange", &gameObject());
        }
    }
    // At exactly pickUpRange neither test holds: with 1.0, a fighter enters at 0.9, stays at 1.0
    // and leaves at 1.1.
    if (engine::GameObject* recorded = playerinRange.get();
        recorded && distanceTo(*recorded, gameObject()) > pickUpRange) {
        recorded->SendMessage("ItemOutOfRange", &gameObject());
        playerinRange = nullptr;
    }
}

void WeaponPickup::OnPickup(engine::GameObject* player) {
    if (pickupEffect) engine::Instantiate(pickupEffect, transform().position(), engine::Quaternion::identity());
    if (!pickupSFX.empty()) PlaySfxAt(pickupSFX, transform().position());
    if (player)
        if (auto* hand = player->GetComponent<My_PlayerWeapons>()) hand->equipWeapon(weapon);
    engine::Destroy(&gameObject());
}

}  // namespace game

// A weapon swing takes the combat component's bookkeeping (lastAttack, its time and facing), so
// the swing's hit box goes through the same hit test as punches and kicks.
#include "game/My_PlayerWeapons.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/My_PlayerCombat.h"
#include "game/SoundEffects.h"
#include "game/UnitAnimator.h"
#include "game/UnitState.h"
#include "game/detail/MessageArgs.h"

namespace game {

My_PlayerWeapons::My_PlayerWeapons() {
    // Both messages carry the item's object, which ObjectArgument() unpacks for the handler.
    OnMessage("ItemInRange", [this](const engine::MessageArg& a) { ItemInRange(detail::ObjectArgument(a)); });
    OnMessage("ItemOutOfRange", [this](const engine::MessageArg& a) { ItemOutOfRange(detail::ObjectArgument(a)); });
}

// Looked up at each call and null when the object has no My_PlayerCombat, so callers check the
// result.
My_PlayerCombat* My_PlayerWeapons::combat() const { return GetComponent<My_PlayerCombat>(); }

void My_PlayerWeapons::ItemInRange(engine::GameObject* item) { itemInRange = item; }

// Items can overlap: after A and then B come into reach, itemInRange is B, and A leaving must not
// clear it.
void My_PlayerWeapons::ItemOutOfRange(engine::GameObject* item) {
    if (itemInRange.get() == item) itemInRange = nullptr;
}

// Runs the pickup as two timed steps: the item is taken at 0.2 s and Ready() follows at 0.3 s, in
// that order although they are scheduled the other way round.
void My_PlayerWeapons::interactWithItem() {
    My_PlayerCombat* c = combat();
    if (!itemInRange || !c) return;
    if (c->animator) c->animator->SetAnimatorTrigger("Pickup");
    if (c->playerState) c->playerState->SetState(UNITSTATE::PICKUPITEM);
    c->SetVelocity(engine::Vector3::zero());
    c->Invoke("Ready", 0.3f, [c] { c->Ready(); });
    c->Invoke("pickupItem", 0.2f, [this] { pickupItem(); });
}

// Reads itemInRange again because the item may have left reach since interactWithItem() ran; then
// nothing is taken.
void My_PlayerWeapons::pickupItem() {
    if (engine::GameObject* item = itemInRange.get()) item->SendMessage("OnPickup", &gameObject());
}

// Null just empties the hand. Otherwise this fighter becomes the attack's inflictor, and the hand
// model is created under weaponBone so that it moves with the hand. Without a prefab or a bone the
// weapon is still equipped, but has no model.
void My_PlayerWeapons::equipWeapon(std::shared_ptr<Weapon> weapon) {
    currentWeapon = std::move(weapon);
    if (!currentWeapon) return;
    if (currentWeapon->attack) currentWeapon->attack->inflictor = &gameObject();
    My_PlayerCombat* c = combat();
    if (currentWeapon->handModelPrefab && c && c->weaponBone) {
        engine::Transform* bone = c->weaponBone.get();
        currentWeapon->handModel =
            engine::Instantiate(currentWeapon->handModelPrefab, bone->position(), bone->rotation(), bone);
    }
}

void My_PlayerWeapons::useCurrentWeapon() {
    My_PlayerCombat* c = combat();
    // The local copy keeps the weapon alive to the end of this method, even if a call below
    // changes currentWeapon.
    std::shared_ptr<Weapon> weapon = currentWeapon;
    if (!c || !weapon || !weapon->attack) return;
    if (c->playerState) c->playerState->SetState(UNITSTATE::USEWEAPON);
    c->TurnToDir(c->currentDirection);
    c->SetVelocity(engine::Vector3::zero());

    c->lastAttackInput = INPUTACTION::WEAPONATTACK;
    c->lastAttackTime = engine::Time::time;
    c->lastAttack = weapon->attack;
    weapon->attack->inflictor = &gameObject();
    c->lastAttackDirection = c->currentDirection;

    if (!weapon->attack->animTrigger.empty() && c->animator)
        c->animator->SetAnimatorTrigger(weapon->attack->animTrigger);
    if (!weapon->useSound.empty()) PlaySfxAt(weapon->useSound, transform().position() + engine::Vector3::up());

    // One duration times both Ready() and the break, so the weapon stays in hand until its swing
    // is over.
    const float duration = weapon->attack->duration;
    c->Invoke("Ready", duration, [c] { c->Ready(); });
    bool breaks = false;
    // With DEGENERATEONUSE the count is read after useWeapon(), so 0 means that this swing was the
    // last. Other types are not charged here, so 1 marks the last use: that weapon breaks after
    // this swing, while one with 2 left stays.
    if (weapon->degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
        weapon->useWeapon();
        breaks = weapon->usesLeft == 0;
    } else if (weapon->usesLeft == 1) {
        breaks = true;
    }
    if (breaks) c->StartCoroutine(destroyCurrentWeapon(duration), "destroyCurrentWeapon");
}

engine::Routine My_PlayerWeapons::destroyCurrentWeapon(float delay) {
    co_await engine::WaitForSeconds{delay};
    // The hand may have been emptied during the wait.
    if (!currentWeapon) co_return;
    std::shared_ptr<Weapon> weapon = currentWeapon;
    // The remains appear where the hand model was, so break before the model goes.
    weapon->BreakWeapon();
    // There is no model if the weapon had no prefab or the fighter no weaponBone.
    if (engine::GameObject* model = weapon->handModel.get()) engine::Destroy(model);
    currentWeapon = nullptr;
}

}  // namespace game

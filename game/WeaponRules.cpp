/*
 * Connects the combat code to the weapon a fighter holds. The fighter queries and actions go
 * through handOf, and a fighter without My_PlayerWeapons gets false or no action. SetUpProjectile
 * takes the path from shooter to weapon to projectile: it finds the weapon, passes on direction
 * and attack, then moves the projectile to the hand.
 */
#include "game/WeaponRules.h"

#include "engine/core/GameObject.h"
#include "game/EnemyAI.h"
#include "game/My_PlayerCombat.h"
#include "game/My_PlayerWeapons.h"
#include "game/Projectile.h"
#include "game/ProjectileSpawnPos.h"

namespace game {

namespace {

My_PlayerWeapons* handOf(const My_PlayerCombat& fighter) { return fighter.GetComponent<My_PlayerWeapons>(); }

}  // namespace

// The function-local static is built on the first call and lasts for the process, so the
// registered pointer stays valid and a repeated call registers the same object.
void WeaponRules::Install() {
    static WeaponRules rules;
    FighterWeapons::instance = &rules;
}

bool WeaponRules::HasItemInRange(const My_PlayerCombat& fighter) const {
    My_PlayerWeapons* hand = handOf(fighter);
    return hand && hand->itemInRange;
}

bool WeaponRules::HoldsWeapon(const My_PlayerCombat& fighter) const {
    My_PlayerWeapons* hand = handOf(fighter);
    return hand && hand->currentWeapon;
}

void WeaponRules::InteractWithItem(My_PlayerCombat& fighter) {
    if (My_PlayerWeapons* hand = handOf(fighter)) hand->interactWithItem();
}

void WeaponRules::UseCurrentWeapon(My_PlayerCombat& fighter) {
    if (My_PlayerWeapons* hand = handOf(fighter)) hand->useCurrentWeapon();
}

void WeaponRules::WeaponHitSomething(My_PlayerCombat& fighter) {
    My_PlayerWeapons* hand = handOf(fighter);
    if (hand && hand->currentWeapon) hand->currentWeapon->onHitSomething();
}

void WeaponRules::SetUpProjectile(engine::GameObject& projectile, engine::GameObject& shooter, DIRECTION direction,
                                  engine::Transform* weaponBone) {
    // A player's combat component is asked first, an opponent's AI only without one. The weapon
    // may stay null, and then the projectile keeps the damage it came with.
    std::shared_ptr<Weapon> weapon;
    if (auto* combat = shooter.GetComponent<My_PlayerCombat>()) {
        if (My_PlayerWeapons* hand = handOf(*combat)) weapon = hand->currentWeapon;
    } else if (auto* ai = shooter.GetComponent<EnemyAI>()) {
        weapon = ai->GetCurrentWeapon();
    }
    if (auto* p = projectile.GetComponent<Projectile>()) {
        p->direction = direction;
        if (weapon && weapon->attack) p->SetDamage(weapon->attack);
    }
    // Direction and damage are already set here, so a shooter without a weapon bone only leaves
    // the projectile where it was created.
    if (!weaponBone) return;
    auto* muzzle = weaponBone->gameObject().GetComponentInChildren<ProjectileSpawnPos>();
    // A marker under the bone gives the exact muzzle; otherwise the bone itself serves. Only the
    // position is taken, not the rotation.
    engine::Transform& from = muzzle ? muzzle->transform() : *weaponBone;
    projectile.transform().SetPosition(from.position());
}

}  // namespace game

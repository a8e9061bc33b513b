// The weapon side of the player's fighter (pick-ups, weapon swings, weapon wear) and of
// projectiles fired by shooting animations. The weapons module implements it and registers the
// implementation in `instance`; while none is registered fighters hold no weapons, find no items
// and fired projectiles keep the set-up their resource carries.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/DIRECTION.h"

namespace game {

class My_PlayerCombat;

class FighterWeapons {
public:
    static inline FighterWeapons* instance = nullptr;

    virtual ~FighterWeapons() {
        if (instance == this) instance = nullptr;
    }

    // A pick-up item is within the fighter's reach.
    virtual bool HasItemInRange(const My_PlayerCombat& fighter) const = 0;
    // The fighter holds a weapon, so the punch button swings it.
    virtual bool HoldsWeapon(const My_PlayerCombat& fighter) const = 0;
    // Punch pressed next to an item with no weapon held: take the item.
    virtual void InteractWithItem(My_PlayerCombat& fighter) = 0;
    // Punch pressed with a weapon held: swing it.
    virtual void UseCurrentWeapon(My_PlayerCombat& fighter) = 0;
    // The hit test of a weapon swing touched a target.
    virtual void WeaponHitSomething(My_PlayerCombat& fighter) = 0;
    // A shooting animation of `shooter` (the fighter's root) made `projectile`: aim it along
    // `direction`, give it the held weapon's attack and place it at the hand.
    virtual void SetUpProjectile(engine::GameObject& projectile, engine::GameObject& shooter, DIRECTION direction,
                                 engine::Transform* weaponBone) = 0;
};

}  // namespace game

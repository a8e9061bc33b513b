// The fighter's role in a fight, whichever side plays it: the player's combat component and the
// opponent's actions both implement it, on the fighter's root object. The unit animator relays the
// model's "Ready" and "Check4Hit" events through it, weapons and projectiles read the facing and
// the hand bone from it, and each side reads the other's state through it. Find it the way
// attackers find IDamagable: GetComponent<IFighterRole>() on the fighter's root.
#pragma once

#include "engine/core/Transform.h"
#include "game/DIRECTION.h"
#include "game/UNITSTATE.h"

namespace game {

class IFighterRole {
public:
    virtual ~IFighterRole() = default;

    // The model's animation says the move it plays is over. It ends only the move that clip
    // belongs to: a clip still finishing while the next move's trigger waits, or while the fighter
    // is hit, knocked down or dead, changes nothing.
    virtual void Ready() = 0;
    // The move's impact frame: deliver the current move to whatever its hit box touches.
    virtual void CheckForHit() = 0;

    // The side the fighter faces along the fight line (Left = +x, Right = -x).
    virtual DIRECTION Facing() const = 0;
    // The hand bone weapon models and projectiles start from; null when the blueprint has none.
    virtual engine::Transform* WeaponBone() const = 0;
    // The fighter's unit state, as its UnitState holds it.
    virtual UNITSTATE CurrentState() const = 0;
    // The fighter is in the air on a jump of its own (not a knock-down launch).
    virtual bool InJump() const = 0;
    // The fighter has died this round.
    virtual bool IsDead() const = 0;
};

}  // namespace game

// What makes an object a target: a component implementing Hit. Attackers find it with
// GetComponent<IDamagable>() on the collider's object and deliver their move.
#pragma once

#include <memory>

#include "game/DamageObject.h"

namespace game {

class IDamagable {
public:
    virtual ~IDamagable() = default;
    // `d` may be null (a projectile without an attack); receivers ignore such hits.
    virtual void Hit(std::shared_ptr<DamageObject> d) = 0;
};

}  // namespace game

// The velocity a fighter component computes in the frame and hands to the physics step: the
// pending pair (fixedVelocity, updateVelocity) that the movement, the combat and the opponent's
// actions each carry. A later write in the same frame replaces an earlier one.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game::detail {

struct PendingVelocity {
    engine::Vector3 fixedVelocity;
    bool updateVelocity = false;

    void SetVelocity(engine::Vector3 velocity) {
        fixedVelocity = velocity;
        updateVelocity = true;
    }
    // At the physics step: gives the body the pending velocity and clears the flag. Nothing
    // happens without a body or without a pending velocity.
    void ApplyPendingVelocity(engine::Rigidbody* body);
};

// The vertical speed a body keeps for the next step: its own plus one fixed step of gravity.
float FallingVerticalSpeed(const engine::Rigidbody* body);

}  // namespace game::detail

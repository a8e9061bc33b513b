// The fixed step reads the physics gravity at each use: tests and scenes may change it.
#include "game/detail/PendingVelocity.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace game::detail {

void PendingVelocity::ApplyPendingVelocity(engine::Rigidbody* body) {
    if (!updateVelocity || !body) return;
    body->SetVelocity(fixedVelocity);
    updateVelocity = false;
}

float FallingVerticalSpeed(const engine::Rigidbody* body) {
    float vy = body ? body->velocity().y : 0.0f;
    return vy + engine::Physics::gravity.y * engine::Time::fixedDeltaTime;
}

}  // namespace game::detail

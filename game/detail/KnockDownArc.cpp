/*
 * Two coroutines that steer a knocked-down fighter by writing to its pending velocity; they hold
 * the arc by value across waits, but `pending` must outlive them.
 */
#include "game/detail/KnockDownArc.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/UnitAnimator.h"
#include "game/detail/PendingVelocity.h"

namespace game::detail {

using engine::Vector3;

engine::Routine KnockDownFlight(KnockDownArc arc) {
    while (arc.isGrounded()) {
        // Written again on each step until the floor is left; with the attacker on the +x side,
        // speed 4 gives x = -4.
        arc.pending->SetVelocity({arc.backwardSpeed * static_cast<float>(-arc.towardsAttacker), arc.upwardSpeed, 0.0f});
        co_await engine::WaitForFixedUpdate{};
    }
    while (arc.body && arc.body->velocity().y >= 0.0f) co_await engine::WaitForFixedUpdate{};
    if (arc.animator) arc.animator->SetAnimatorTrigger("KnockDown_Down");
    while (!arc.isGrounded()) co_await engine::WaitForFixedUpdate{};
}

engine::Routine KnockDownSlide(KnockDownArc arc, SlidePace pace) {
    Vector3 u = arc.body ? arc.body->velocity() : Vector3::zero();
    float gravityStep = engine::Physics::gravity.y * engine::Time::fixedDeltaTime;
    for (float t = 0.0f; t < 1.0f;) {
        float vy = arc.body ? arc.body->velocity().y : 0.0f;
        // The vertical part starts at one full gravity step and fades with t: at t = 0.5 half a
        // step is added.
        arc.pending->SetVelocity(Vector3::LerpUnclamped({u.x, vy + gravityStep, u.z}, {0.0f, vy, 0.0f}, t));
        t += engine::Time::deltaTime * 2.0f;
        if (pace == SlidePace::FrameUpdate)
            co_await engine::NextFrame{};
        else
            co_await engine::WaitForFixedUpdate{};
    }
}

}  // namespace game::detail

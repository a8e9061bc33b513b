// The flight of a knock-down, the same for both sides: launched away from the attacker while
// still on the floor, up until the body stops rising ("KnockDown_Down" then), down until it
// touches the floor; and the slide that blends the landing speed to rest over half a second of
// game time. What comes before, between and after (states, turning, sounds, the stand-up) is each
// side's own.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game {
class UnitAnimator;
}  // namespace game

namespace game::detail {

struct PendingVelocity;

struct KnockDownArc {
    engine::Ref<engine::Rigidbody> body;
    PendingVelocity* pending = nullptr;  // the host component's; the host runs the routine
    std::function<bool()> isGrounded;
    engine::Ref<UnitAnimator> animator;
    float backwardSpeed = 4.0f;  // along world x, away from the attacker
    float upwardSpeed = 5.0f;
    int towardsAttacker = 1;  // 1: the attacker is on the +x side
};

// Which wait paces the slide. The player's slide follows frame updates; the opponent's follows
// physics steps. Both advance by the frame time.
enum class SlidePace { FrameUpdate, PhysicsStep };

// Launch, rise, "KnockDown_Down", fall; returns on the physics step that finds the floor.
engine::Routine KnockDownFlight(KnockDownArc arc);
// The landing speed blended to rest (gravity kept) while t runs 0..1 at twice the frame time.
engine::Routine KnockDownSlide(KnockDownArc arc, SlidePace pace);

}  // namespace game::detail

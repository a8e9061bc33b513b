// Ground and airborne movement from the stick, turning, the jump routine and the probes (ground,
// wall ahead, camera view). Positive stick x moves the fighter towards world -x, which is the
// right of the screen for the fight camera.
#include "game/My_PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "game/SoundEffects.h"
#include "game/UnitAnimator.h"
#include "game/UnitState.h"
#include "game/detail/OpeningFacing.h"

namespace game {

using engine::Vector3;

My_PlayerMovement::My_PlayerMovement() {
    // Death arrives as a message by name, so the sender needs no reference to this component.
    OnMessage("Death", [this](const engine::MessageArg&) { Death(); });
}

void My_PlayerMovement::Start() {
    const std::string& who = gameObject().name;
    if (!animator) animator = GetComponentInChildren<UnitAnimator>();
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (!playerState) playerState = GetComponent<UnitState>();
    if (!capsule) capsule = GetComponent<engine::CapsuleCollider>();
    if (!animator) engine::Debug::LogError("No animator found inside " + who);
    if (!rb) engine::Debug::LogError("No Rigidbody component found on " + who);
    if (!playerState) engine::Debug::LogError("No UnitState component found on " + who);
    if (!capsule) engine::Debug::LogError("No Capsule Collider found on " + who);
    // Zero means no facing was chosen beforehand; a preset 1 or -1 is kept. LookToDir ignores 0,
    // so the fighter would not turn until the stick gave it a direction.
    if (currentDirection == 0) currentDirection = detail::OpeningFacing(transform().position(), "Enemy");
}

void My_PlayerMovement::OnEnable() {
    input_.Connect([this](float x, float y) { InputEvent(x, y); }, [this](INPUTACTION a) { InputEventAction(a); });
}

void My_PlayerMovement::OnDisable() { input_.Disconnect(); }

void My_PlayerMovement::Update() { input_.Refresh(); }

// Without a UnitState the fighter counts as IDLE, which is in the default MovementStates, so it
// can still walk and jump.
UNITSTATE My_PlayerMovement::state() const { return playerState ? playerState->currentState : UNITSTATE::IDLE; }

bool My_PlayerMovement::inMovementState() const {
    return std::find(MovementStates.begin(), MovementStates.end(), state()) != MovementStates.end();
}

void My_PlayerMovement::setPlayerState(UNITSTATE s) {
    if (playerState)
        playerState->SetState(s);
    else
        engine::Debug::Log("no playerState found on this gameObject");
}

void My_PlayerMovement::FixedUpdate() {
    // Probed before the rest because the animator flags below and the wait loops in JumpSequence
    // read the stored isGrounded.
    isGrounded = IsGrounded();
    if (animator) {
        animator->SetAnimatorBool("isGrounded", isGrounded);
        // The limit lies just above zero, so the fall pose starts near the top of the jump: off
        // the ground, a vertical speed of 0.05 already counts as falling.
        bool falling = !isGrounded && rb && rb->velocity().y < 0.1f && state() != UNITSTATE::KNOCKDOWN;
        animator->SetAnimatorBool("Falling", falling);
        animator->currentDirection = static_cast<DIRECTION>(currentDirection);
    }
    playerInCameraView = PlayerInsideCamViewArea();
    // A pending velocity waits while the fighter is outside its movement states, so a hit
    // reaction is never overwritten by a walk input from the same frame.
    if (inMovementState()) ApplyPendingVelocity(rb.get());
}

void My_PlayerMovement::InputEvent(float x, float y) {
    // Stored before the state check because the move functions and WallInFront read the stick from
    // this field, not from parameters.
    inputDirection = {x, y};
    if (!inMovementState() || isDead) return;
    if (jumpInProgress)
        moveAirborne();
    else
        moveGrounded();
}

void My_PlayerMovement::moveGrounded() {
    // Landing recovery ignores the stick, so the zero velocity queued by JumpSequence is not
    // replaced by a walk.
    if (state() == UNITSTATE::LAND) return;
    float x = inputDirection.x, y = inputDirection.y;
    float vy = detail::FallingVerticalSpeed(rb.get());

    bool inView = PlayerInsideCamViewArea();
    // A full stick to the right (x = 1) at the default walkSpeed gives a world x velocity of -3.
    // When the stick is idle or the way is blocked, the other branch still queues a velocity,
    // which is what stops the fighter.
    if (rb && inputDirection.sqrMagnitude() > 0.0f && !WallInFront() && inView) {
        SetVelocity({-x * walkSpeed, vy, -y * ZSpeed});
        setPlayerState(UNITSTATE::WALK);
    } else {
        SetVelocity({0.0f, vy, 0.0f});
        setPlayerState(UNITSTATE::IDLE);
    }

    // Outside the view, depth input walks the fighter along the line to the camera, back in.
    if (!inView && y != 0.0f) {
        if (engine::Camera* cam = engine::Camera::main()) {
            // Replaces the zero velocity queued above. The speed grows with the distance to the
            // camera instead of using ZSpeed: 6 units away in z with y = -0.5 gives 3 units per
            // second towards the camera.
            Vector3 p = (transform().position() - cam->transform().position()) * y;
            SetVelocity({p.x, vy, p.z});
        }
    }

    // Runs even when the step was refused. PlayerInsideCamViewArea tests a box on the facing side,
    // so turning inward at the edge of the view is what lets a later call walk back in. Pure depth
    // input keeps the facing.
    if (x != 0.0f) currentDirection = engine::Mathf::RoundToInt(engine::Mathf::Sign(-x));
    if (animator && rb) animator->SetAnimatorFloat("MovementSpeed", rb->velocity().magnitude());
    LookToDir(currentDirection);
}

void My_PlayerMovement::moveAirborne() {
    float x = inputDirection.x, y = inputDirection.y;
    float vy = detail::FallingVerticalSpeed(rb.get());

    if (WallInFront() || !PlayerInsideCamViewArea()) {
        if (updateVelocity) return;
        SetVelocity({0.0f, vy, 0.0f});
        return;
    }

    // A light push rounds to 0 (x = 0.3), which LookToDir ignores and which adds no speed below;
    // the fighter then keeps its facing and its drift.
    int dir = x != 0.0f ? engine::Mathf::RoundToInt(-x) : currentDirection;
    LookToDir(dir);
    int d = std::clamp(engine::Mathf::RoundToInt(-x), -1, 1);
    float vx = rb ? rb->velocity().x : 0.0f;
    float dt = engine::Time::fixedDeltaTime;
    // Speed builds up from the body's current x velocity. With the defaults and a fixed step of
    // 0.02 s, a full stick adds 3 * 0.02 * 3 = 0.18 per call, up to 3 either way.
    float horizontal = engine::Mathf::Clamp(vx + AirMaxSpeed * static_cast<float>(d) * dt * AirAcceleration,
                                            -AirMaxSpeed, AirMaxSpeed);
    // Airborne steering never replaces a velocity already waiting (the take-off's).
    if (updateVelocity) return;
    float depth = AllowDepthJumping ? -(y * ZSpeed) : 0.0f;
    SetVelocity({horizontal, vy, depth});
}

void My_PlayerMovement::InputEventAction(INPUTACTION action) {
    if (!inMovementState() || action != INPUTACTION::JUMP || isDead) return;
    if (state() == UNITSTATE::JUMPING || !IsGrounded()) return;
    // LAND is a movement state, so a new jump may start during landing recovery; the earlier
    // sequence, still in its wait, must end first.
    StopAllCoroutines();
    StartCoroutine(JumpSequence(), "JumpSequence");
}

engine::Routine My_PlayerMovement::JumpSequence() {
    jumpInProgress = true;
    setPlayerState(UNITSTATE::JUMPING);
    if (animator) {
        animator->SetAnimatorBool("JumpInProgress", true);
        animator->SetAnimatorTrigger("JumpUp");
        animator->ShowDustEffectJump();
    }
    playSfxAtFighter(jumpUpVoice);
    co_await engine::WaitForFixedUpdate{};

    // The ground probe reaches slightly below the feet and can still report ground just after
    // take-off. The push is repeated until FixedUpdate sees the fighter airborne; otherwise the
    // next loop would end at once and count as a landing.
    while (isGrounded) {
        SetVelocity(Vector3::up() * JumpForce);
        co_await engine::WaitForFixedUpdate{};
    }
    while (!isGrounded) co_await engine::WaitForFixedUpdate{};

    // From here to the clearing of jumpInProgress there is no wait, so no input can slip in
    // between the LAND state and the end of the jump.
    setPlayerState(UNITSTATE::LAND);
    SetVelocity(Vector3::zero());
    if (animator) {
        animator->SetAnimatorFloat("MovementSpeed", 0.0f);
        animator->SetAnimatorBool("JumpInProgress", false);
        animator->SetAnimatorBool("JumpKickActive", false);
        animator->ShowDustEffectLand();
    }
    PlaySfxAt("FootStep", transform().position());
    playSfxAtFighter(jumpLandVoice);
    jumpInProgress = false;

    // A state set meanwhile (a hit, a follow-up) is left alone.
    if (state() == UNITSTATE::LAND) {
        co_await engine::WaitForSeconds{landRecoveryTime};
        // Checked again because other code may have changed the state during the wait.
        if (state() == UNITSTATE::LAND) setPlayerState(UNITSTATE::IDLE);
    }
}

void My_PlayerMovement::SetDirection(DIRECTION dir) {
    currentDirection = ToInt(dir);
    LookToDir(currentDirection);
}

void My_PlayerMovement::CancelJump() {
    // Cleared here because the stopped routine no longer reaches the line that does it, and input
    // would keep going to moveAirborne.
    jumpInProgress = false;
    StopAllCoroutines();
}

void My_PlayerMovement::Death() {
    // Blocks both input handlers. The zero velocity below is applied once the fighter is in a
    // movement state.
    isDead = true;
    SetVelocity(Vector3::zero());
}

void My_PlayerMovement::LookToDir(int dir) {
    if (dir != 1 && dir != -1) return;
    float radiansPerSecond = isGrounded ? rotationSpeed : jumpRotationSpeed;
    // The turn is gradual, so it takes repeated calls to finish: at 15 radians per second and a
    // 0.02 s frame, one call turns at most about 17 degrees. currentDirection changes at once,
    // ahead of the visible rotation.
    float maxDegrees = radiansPerSecond * engine::Time::deltaTime * engine::Mathf::Rad2Deg;
    engine::Quaternion goal = engine::Quaternion::LookRotation(Vector3::forward() * static_cast<float>(-dir));
    transform().SetRotation(engine::Quaternion::RotateTowards(transform().rotation(), goal, maxDegrees));
    currentDirection = dir;
}

bool My_PlayerMovement::IsGrounded() {
    if (!capsule) return isGrounded = false;
    float r = capsule->radius;
    Vector3 pos = transform().position();
    // The lower sphere's centre is r - 0.1 above the position, so the probe reaches 0.1 below it
    // and tolerates small gaps to the floor.
    isGrounded =
        engine::Physics::CheckCapsule(pos + capsule->center, pos + Vector3::up() * (r - 0.1f), r, CollisionLayer.value);
    return isGrounded;
}

bool My_PlayerMovement::WallInFront() {
    if (!capsule) return false;
    float r = capsule->radius;
    Vector3 ahead = Vector3{inputDirection.x, 0.0f, inputDirection.y} * lookAheadDistance;
    // Raised so the sphere's bottom stays 0.1 above the position and a flat floor is not taken for
    // a wall. The offset is subtracted because positive stick input moves towards negative world
    // axes: x = 1 probes 0.2 towards -x.
    Vector3 centre = transform().position() + Vector3::up() * (r + 0.1f) - ahead;
    for (engine::Collider* c : engine::Physics::OverlapSphere(centre, r, CollisionLayer.value))
        if (CollisionLayer.value & (1 << c->gameObject().layer)) return true;
    return false;
}

bool My_PlayerMovement::PlayerInsideCamViewArea() {
    engine::Camera* cam = engine::Camera::main();
    // Without a main camera there is no view limit, so movement is not held back.
    if (!cam) return true;
    frustrumPlanes = engine::GeometryUtility::CalculateFrustumPlanes(*cam);
    float r = capsule ? capsule->radius : 0.0f;
    // The box looks one unit to the side the fighter faces.
    Vector3 centre = transform().position() + Vector3::right() * static_cast<float>(currentDirection);
    return engine::GeometryUtility::TestPlanesAABB(frustrumPlanes, engine::Bounds(centre, Vector3{r, r, r}));
}

void My_PlayerMovement::playSfxAtFighter(const std::string& sfx) {
    if (!sfx.empty()) PlaySfxAt(sfx, transform().position());
}

}  // namespace game

// Moves the player's fighter: walking along the fight line and in depth, turning, jumping and
// landing, kept out of walls and inside the camera's view. It acts only in its movement states;
// elsewhere the combat component drives the fighter. Velocities computed from input wait in the
// pending pair (fixedVelocity, updateVelocity) for the next physics step.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/DIRECTION.h"
#include "game/FighterInput.h"
#include "game/INPUTACTION.h"
#include "game/UNITSTATE.h"
#include "game/detail/PendingVelocity.h"

namespace engine {
class Rigidbody;
class CapsuleCollider;
}  // namespace engine

namespace game {

class UnitAnimator;
class UnitState;

// The pending velocity (fixedVelocity, updateVelocity, SetVelocity) waits while the fighter is
// outside its movement states.
class My_PlayerMovement : public engine::MonoBehaviour, public detail::PendingVelocity {
public:
    My_PlayerMovement();

    engine::Ref<UnitAnimator> animator;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<UnitState> playerState;
    engine::Ref<engine::CapsuleCollider> capsule;

    float walkSpeed = 3.0f;  // units per second along the fight line
    float ZSpeed = 1.5f;     // units per second in depth
    float JumpForce = 8.0f;  // upward speed at take-off
    bool AllowDepthJumping = false;
    float AirAcceleration = 3.0f;
    float AirMaxSpeed = 3.0f;
    float rotationSpeed = 15.0f;      // radians per second on the ground
    float jumpRotationSpeed = 30.0f;  // radians per second in the air
    float lookAheadDistance = 0.2f;
    float landRecoveryTime = 0.1f;
    engine::LayerMask CollisionLayer;  // ground and walls
    std::string jumpUpVoice;
    std::string jumpLandVoice;

    // 1 = Left, -1 = Right; 0 until the fighter starts, which faces it towards its opponent.
    int currentDirection = 0;
    engine::Vector2 inputDirection;
    bool jumpInProgress = false;
    bool isGrounded = false;
    bool isDead = false;
    std::array<engine::Plane, 6> frustrumPlanes{};
    bool playerInCameraView = false;
    std::vector<UNITSTATE> MovementStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::JUMPING, UNITSTATE::JUMPKICK,
                                          UNITSTATE::LAND};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    // Input manager handlers.
    void InputEvent(float x, float y);
    void InputEventAction(INPUTACTION action);

    void SetDirection(DIRECTION dir);
    void updateDirection() { LookToDir(currentDirection); }
    int getCurrentDirection() const { return currentDirection; }
    void CancelJump();
    void Death();
    // Turns towards world forward * -dir at the turning speed; only 1 and -1 are directions.
    void LookToDir(int dir);

    bool IsGrounded();
    bool WallInFront();
    bool PlayerInsideCamViewArea();

    engine::Routine JumpSequence();

private:
    bool inMovementState() const;
    UNITSTATE state() const;
    void setPlayerState(UNITSTATE s);
    void moveGrounded();
    void moveAirborne();
    void playSfxAtFighter(const std::string& sfx);

    FighterInput input_;
};

}  // namespace game

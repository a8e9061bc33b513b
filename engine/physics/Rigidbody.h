// A body moved by the physics step. The colliders on its object and on children without a body
// of their own form its shape; its origin (the object's position) is its centre of mass.
//
// Each fixed step: a velocity set by code is what the body moves with in that step, with gravity
// and contacts acting on top (so a set velocity v gives a displacement of (v + g dt) dt); after
// the step the pose is written back to the Transform. A Transform moved by code (a teleport) moves
// the body at the next step or query, keeping its velocity. A kinematic body follows its Transform
// (or MovePosition) and pushes dynamic bodies without being pushed.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
class PhysicsWorld;
}

enum class ForceMode {
    Force,           // mass * m/s², spread over the next step
    Acceleration,    // m/s², spread over the next step, whatever the mass
    Impulse,         // mass * m/s, at once
    VelocityChange,  // m/s, at once, whatever the mass
};

// Axes a body may not move or turn about; combine with |.
struct RigidbodyConstraints {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 1 << 1;
    static constexpr int FreezePositionY = 1 << 2;
    static constexpr int FreezePositionZ = 1 << 3;
    static constexpr int FreezeRotationX = 1 << 4;
    static constexpr int FreezeRotationY = 1 << 5;
    static constexpr int FreezeRotationZ = 1 << 6;
    static constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
    static constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
    static constexpr int FreezeAll = FreezePosition | FreezeRotation;
};

class Rigidbody : public Cloneable<Rigidbody, Component> {
public:
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    // Keeps the body from turning under contacts (fighters stay upright); code may still rotate
    // its Transform.
    bool freezeRotation = false;
    int constraints = RigidbodyConstraints::None;
    // Friction of this body against anything it touches (Bullet multiplies the two sides; static
    // colliders count 1). 0 by default: bodies here are driven by set velocities, which friction
    // would eat (with 0.5 a 3 m/s walk only reaches 2.95 m/s). Give a sliding crate its own.
    float friction = 0.0f;
    float bounciness = 0.0f;

    // World-space linear velocity in m/s: the one set by code until the next step, then the one
    // the step produced.
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 v);
    // World-space angular velocity in radians per second.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 w);

    // Impulse and VelocityChange change velocity() at once; Force and Acceleration act during
    // the next step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Moves the body to `position` in the next step: a kinematic body sweeps there (pushing what
    // is in the way); a dynamic one is placed there and keeps its velocity.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // True when rotation about every axis is locked (freezeRotation or all three constraints).
    bool rotationLocked() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld;

    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 pendingAcceleration_;  // from Force / Acceleration, m/s², for the next step only
    Vector3 movePosition_;
    Quaternion moveRotation_;
    bool velocityDirty_ = false;
    bool movePositionPending_ = false;
    bool moveRotationPending_ = false;
};

}  // namespace engine

/*
 * Stores velocities, forces and move requests on the body, with flags marking what is waiting for
 * the physics world, which has friend access to them. Nothing here moves the Transform.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/physics/PhysicsSystem.h"

namespace engine {

void Rigidbody::SetVelocity(Vector3 v) {
    velocity_ = v;
    velocityDirty_ = true;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    angularVelocity_ = w;
    velocityDirty_ = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // The floor keeps a zero or negative mass from dividing by zero or reversing the force. With
    // mass 2, a Force of 10 adds 5 m/s² to the pending sum.
    float safeMass = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += force / safeMass;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            // Going through SetVelocity also sets the dirty flag.
            SetVelocity(velocity_ + force / safeMass);
            break;
        case ForceMode::VelocityChange:
            SetVelocity(velocity_ + force);
            break;
    }
}

// A later call replaces an earlier pending target.
void Rigidbody::MovePosition(Vector3 position) {
    movePosition_ = position;
    movePositionPending_ = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    moveRotation_ = rotation;
    moveRotationPending_ = true;
}

bool Rigidbody::rotationLocked() const {
    // The comparison needs all three bits, so freezing just X and Y does not count as locked.
    return freezeRotation ||
           (constraints & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::OnEnable() {
    if (PhysicsSystem* physics = PhysicsSystem::current()) physics->Attach(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsSystem* physics = PhysicsSystem::current()) physics->Detach(*this);
}

}  // namespace engine

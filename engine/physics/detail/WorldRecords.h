// What the physics world keeps per collider and per body: the Bullet objects built for it and
// the values they were built from, so that a change made by code is noticed at the next sync.
#pragma once

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/detail/ShapeSpec.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

struct BodyRecord;

// Tells apart the owners of Bullet collision objects (their user index).
enum class ObjectKind : int { Collider = 1, Body = 2 };

struct ColliderRecord {
    Collider* collider = nullptr;
    bool built = false;
    ShapeSpec spec;
    Vector3 scale{1, 1, 1};  // the lossy scale `spec` was worked out under
    // The collider's fields as the last sync read them, for the cheap check before a query.
    Vector3 center;
    ShapeFields fields;
    bool trigger = false;
    int layer = 0;
    // The body this collider is part of (a compound child, or a trigger following it).
    BodyRecord* body = nullptr;
    // Its pose in the body's frame (compound child, or trigger attached to a body).
    btTransform local = btTransform::getIdentity();
    std::unique_ptr<btCollisionShape> shape;
    // Own collision object: a static solid, or a trigger (ghost). Null for a compound child.
    std::unique_ptr<btCollisionObject> object;
    unsigned long long seenChange = 0;
    unsigned seenEpoch = 0;
};

struct BodyRecord {
    Rigidbody* rb = nullptr;
    bool built = false;
    bool compoundDirty = true;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    // Attached colliders, solids (in the compound) and triggers (following the body).
    std::vector<ColliderRecord*> colliders;
    unsigned long long seenChange = 0;
    // The body was moved to a MovePosition/MoveRotation target in this step.
    bool moveTargetSet = false;
    // Filter of the whole body: the layers of its solids (its own layer when it has none).
    int group = 1;
    int mask = -1;
    int layer = 0;
    // Values the Bullet body was last set up with.
    float mass = 0.0f;
    bool kinematic = false;
    bool gravity = true;
    int lockedAxes = -1;
    float friction = -1.0f;
    float bounciness = -1.0f;
    btVector3 gravityAcceleration{0, 0, 0};
};

}  // namespace engine::detail

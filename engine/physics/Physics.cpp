/*
 * Answers scene queries by building a temporary Bullet shape or a ray segment, pairing it with a
 * layer and trigger filter, and handing both to the current physics world. With no current system,
 * checks return false and lists come back empty. The layer collision matrix also lives here as
 * shared static state; it is kept symmetric and carries a version number, and the query filters do
 * not read it.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

Vector3 Physics::gravity{0.0f, -9.81f, 0.0f};
bool Physics::queriesHitTriggers = true;

namespace {

// Row l holds the layers layer l collides with.
std::array<std::uint32_t, 32> collisionMatrix = [] {
    std::array<std::uint32_t, 32> rows;
    rows.fill(0xFFFFFFFFu);
    return rows;
}();
unsigned collisionMatrixVersion = 1;

// Rays are cut to this length: Bullet works in floats, and an endless ray loses all precision.
constexpr float kMaxRayLength = 10000.0f;
// Floor for radii and half-extents, so a zero or negative radius still builds a valid shape:
// radius 0 is queried as 0.0001.
constexpr float kMinQueryDimension = 1e-4f;
constexpr float kBoxMargin = 0.04f;

bool validLayer(int layer) { return layer >= 0 && layer < 32; }

// An explicit Collide or Ignore overrides the global setting; UseGlobal reads queriesHitTriggers
// at the time of the call.
detail::QueryFilter filterFor(int layerMask, QueryTriggerInteraction triggers) {
    detail::QueryFilter f;
    f.layerMask = layerMask;
    f.triggers = triggers == QueryTriggerInteraction::Collide ||
                 (triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
    return f;
}

// Null without a current system, so each query tests the result before using it.
detail::PhysicsWorld* world() {
    PhysicsSystem* physics = PhysicsSystem::current();
    return physics ? &physics->world() : nullptr;
}

// A capsule between two sphere centres: Bullet's capsule stands along Y around its middle.
struct CapsuleQuery {
    btCapsuleShape shape;
    btTransform pose;

    // Bullet's capsule height is the distance between the cap centres, without the caps, so the
    // length from start to end goes in unchanged: centres 1.2 apart with radius 0.3 span 1.8
    // overall.
    CapsuleQuery(Vector3 start, Vector3 end, float radius)
        : shape(std::max(radius, kMinQueryDimension), (end - start).magnitude()) {
        Vector3 axis = end - start;
        float length = axis.magnitude();
        btQuaternion turn = btQuaternion::getIdentity();
        // Coinciding centres have no direction to divide out; the identity turn is enough because
        // the shape is then practically a sphere.
        if (length > 1e-6f) {
            btVector3 up(0, 1, 0);
            btVector3 along = detail::toBt(axis / length);
            // This Bullet function normalises its arguments in place, so it needs named,
            // modifiable vectors.
            turn = shortestArcQuatNormalize2(up, along);
        }
        pose = btTransform(turn, detail::toBt((start + end) * 0.5f));
    }
};

struct BoxQuery {
    btBoxShape shape;

    explicit BoxQuery(Vector3 halfExtents)
        : shape(btVector3(std::max(std::abs(halfExtents.x), kMinQueryDimension),
                          std::max(std::abs(halfExtents.y), kMinQueryDimension),
                          std::max(std::abs(halfExtents.z), kMinQueryDimension))) {
        // The margin stays inside the box; a thin box gets a thinner one.
        btVector3 h = shape.getHalfExtentsWithMargin();
        // A smallest half-extent of 0.02 gets a margin of 0.01, while anything from 0.08 up keeps
        // the full 0.04. Bullet's setMargin adjusts the inner dimensions, so the outer faces stay
        // where they were.
        shape.setMargin(std::min(kBoxMargin, 0.5f * h[h.minAxis()]));
    }
};

}  // namespace

bool Physics::CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask, QueryTriggerInteraction triggers) {
    detail::PhysicsWorld* w = world();
    if (!w) return false;
    CapsuleQuery q(start, end, radius);
    return w->overlaps(q.shape, q.pose, filterFor(layerMask, triggers));
}

bool Physics::CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    detail::PhysicsWorld* w = world();
    if (!w) return false;
    btSphereShape sphere(std::max(radius, kMinQueryDimension));
    return w->overlaps(sphere, detail::offset(center), filterFor(layerMask, triggers));
}

bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                       QueryTriggerInteraction triggers) {
    detail::PhysicsWorld* w = world();
    if (!w) return false;
    BoxQuery box(halfExtents);
    btTransform pose(detail::toBt(orientation.normalized()), detail::toBt(center));
    return w->overlaps(box.shape, pose, filterFor(layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    detail::PhysicsWorld* w = world();
    if (!w) return {};
    btSphereShape sphere(std::max(radius, kMinQueryDimension));
    return w->overlapping(sphere, detail::offset(center), filterFor(layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    detail::PhysicsWorld* w = world();
    if (!w) return {};
    BoxQuery box(halfExtents);
    btTransform pose(detail::toBt(orientation.normalized()), detail::toBt(center));
    return w->overlapping(box.shape, pose, filterFor(layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapCapsule(Vector3 start, Vector3 end, float radius, int layerMask,
                                               QueryTriggerInteraction triggers) {
    detail::PhysicsWorld* w = world();
    if (!w) return {};
    CapsuleQuery q(start, end, radius);
    return w->overlapping(q.shape, q.pose, filterFor(layerMask, triggers));
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    detail::PhysicsWorld* w = world();
    Vector3 dir = direction.normalized();
    // normalized() returns an exact zero for a direction that is too short, so comparing with 0 is
    // enough. Writing the distance test as a negation also rejects NaN.
    if (!w || dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
    // The default Infinity becomes 10000 here. Without the cut, the end point would be infinite,
    // or NaN on any axis where dir is 0.
    float length = std::min(maxDistance, kMaxRayLength);
    return w->raycast(origin, origin + dir * length, filterFor(layerMask, triggers), hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    detail::PhysicsWorld* w = world();
    Vector3 dir = direction.normalized();
    if (!w || dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return {};
    float length = std::min(maxDistance, kMaxRayLength);
    return w->raycastAll(origin, origin + dir * length, filterFor(layerMask, triggers));
}

// Both rows change together, so the order of the two layers makes no difference: ignoring 3 and 5
// clears bit 5 in row 3 and bit 3 in row 5. An invalid layer leaves the matrix and its version
// untouched.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!validLayer(layer1) || !validLayer(layer2)) {
        Debug::LogError("IgnoreLayerCollision: layer numbers must be between 0 and 31, got " + std::to_string(layer1) +
                        " and " + std::to_string(layer2));
        return;
    }
    // The shifted 1 is unsigned so that layer 31 can use the top bit.
    auto bit = [](int l) { return 1u << static_cast<unsigned>(l); };
    auto& a = collisionMatrix[static_cast<size_t>(layer1)];
    auto& b = collisionMatrix[static_cast<size_t>(layer2)];
    if (ignore) {
        a &= ~bit(layer2);
        b &= ~bit(layer1);
    } else {
        a |= bit(layer2);
        b |= bit(layer1);
    }
    // The version rises even if the pair already had the requested state, so a new number does not
    // prove that a row differs.
    ++collisionMatrixVersion;
}

// An invalid layer counts as not ignored here, whereas GetLayerCollisionMask gives it an empty
// mask.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!validLayer(layer1) || !validLayer(layer2)) return false;
    return (collisionMatrix[static_cast<size_t>(layer1)] & (1u << static_cast<unsigned>(layer2))) == 0;
}

int Physics::GetLayerCollisionMask(int layer) {
    if (!validLayer(layer)) return 0;
    // A full row of 0xFFFFFFFF becomes -1 as an int, the same value as AllLayers.
    return static_cast<int>(collisionMatrix[static_cast<size_t>(layer)]);
}

unsigned Physics::matrixVersion() { return collisionMatrixVersion; }

}  // namespace engine

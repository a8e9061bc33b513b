/*
 * Derives a collider's world-space box from its scaled local shape and registers the collider with
 * the current physics system. The scale enters through shapeSpecAt, so bounds applies only
 * rotation and position afterwards; scaling there again would count it twice. Enabling or
 * disabling does nothing while no system is current, and the PhysicsSystem constructor picks up
 * colliders enabled before it.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

detail::ShapeSpec Collider::shapeSpec() const { return shapeSpecAt(transform().lossyScale()); }

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::bounds() const {
    detail::ShapeSpec spec = shapeSpec();
    const Transform& t = transform();
    Quaternion rot = t.rotation();
    Vector3 worldCenter = t.position() + rot * spec.center;
    Vector3 extents;
    switch (spec.kind) {
        case detail::ShapeSpec::Kind::Box: {
            // Extents of a rotated box: each world axis sums the projections of the box axes.
            Vector3 ax = rot * Vector3{spec.halfExtents.x, 0, 0};
            Vector3 ay = rot * Vector3{0, spec.halfExtents.y, 0};
            Vector3 az = rot * Vector3{0, 0, spec.halfExtents.z};
            extents = {std::abs(ax.x) + std::abs(ay.x) + std::abs(az.x),
                       std::abs(ax.y) + std::abs(ay.y) + std::abs(az.y),
                       std::abs(ax.z) + std::abs(ay.z) + std::abs(az.z)};
            break;
        }
        case detail::ShapeSpec::Kind::Capsule: {
            // Only the segment between the cap centres needs rotating, since the caps reach one
            // radius in every direction. Upright, a segment of 1.2 and a radius of 0.3 give a
            // vertical extent of 0.6 + 0.3 = 0.9.
            Vector3 half = rot * Vector3{0, spec.segment * 0.5f, 0};
            extents = {std::abs(half.x) + spec.radius, std::abs(half.y) + spec.radius, std::abs(half.z) + spec.radius};
            break;
        }
        case detail::ShapeSpec::Kind::Sphere:
            extents = {spec.radius, spec.radius, spec.radius};
            break;
    }
    Bounds b;
    b.center = worldCenter;
    b.extents = extents;
    return b;
}

void Collider::OnEnable() {
    if (PhysicsSystem* physics = PhysicsSystem::current()) physics->Attach(*this);
}

void Collider::OnDisable() {
    if (PhysicsSystem* physics = PhysicsSystem::current()) physics->Detach(*this);
}

}  // namespace engine

// Base of the collision shapes. A collider belongs to the nearest Rigidbody on its object or a
// parent; without one it is static. It takes part while its object is active and it is enabled;
// its collision layer is its object's layer. Shape changes (fields, scale) apply at the next
// physics step or query.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/physics/detail/ShapeSpec.h"

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
public:
    // Centre of the shape in the object's local frame.
    Vector3 center;
    // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and is seen by queries, but nothing
    // collides with it.
    bool isTrigger = false;

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space axis-aligned box around the shape.
    Bounds bounds() const;

    // The scaled shape in the object's frame.
    detail::ShapeSpec shapeSpec() const;
    // The same under a given lossy scale (the physics world reuses the scale it last saw).
    virtual detail::ShapeSpec shapeSpecAt(Vector3 lossyScale) const = 0;
    // The fields of the shape besides `center`, unscaled.
    virtual detail::ShapeFields shapeFields() const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

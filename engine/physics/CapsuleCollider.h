// A capsule standing along the object's local Y axis. `height` is the whole length including both
// caps (a 1.8 m fighter of radius 0.3 has height 1.8); a height below 2 * radius is a sphere.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Cloneable<CapsuleCollider, Collider> {
public:
    float radius = 0.5f;
    float height = 2.0f;

    detail::ShapeSpec shapeSpecAt(Vector3 lossyScale) const override;
    detail::ShapeFields shapeFields() const override { return {{radius, height, 0.0f, 0.0f}}; }
};

}  // namespace engine

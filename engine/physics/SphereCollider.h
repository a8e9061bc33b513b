// A sphere of `radius` around `center`; a non-uniform scale uses the largest axis.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Cloneable<SphereCollider, Collider> {
public:
    float radius = 0.5f;

    detail::ShapeSpec shapeSpecAt(Vector3 lossyScale) const override;
    detail::ShapeFields shapeFields() const override { return {{radius, 0.0f, 0.0f, 0.0f}}; }
};

}  // namespace engine

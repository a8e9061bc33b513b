// An oriented box: `size` along the object's local axes, around `center`.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vector3 size{1, 1, 1};

    detail::ShapeSpec shapeSpecAt(Vector3 lossyScale) const override;
    detail::ShapeFields shapeFields() const override { return {{size.x, size.y, size.z, 0.0f}}; }
};

}  // namespace engine

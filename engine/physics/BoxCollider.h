// An oriented box: `size` along the object's local axes, around `center`.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vector3 size{1, 1, 1};

    detail::ShapeSpec shapeSpecAt(Vector3 lossyScale) const override;
};

}  // namespace engine

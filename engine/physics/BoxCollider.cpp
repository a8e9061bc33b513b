/*
 * Scales the box per axis, where abs keeps the half-extents non-negative under a mirroring scale
 * while the centre keeps its sign.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

detail::ShapeSpec BoxCollider::shapeSpecAt(Vector3 s) const {
    detail::ShapeSpec spec;
    spec.kind = detail::ShapeSpec::Kind::Box;
    spec.center = Vector3::Scale(center, s);
    spec.halfExtents = {std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f, std::abs(size.z * s.z) * 0.5f};
    return spec;
}

}  // namespace engine

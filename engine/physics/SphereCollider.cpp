/*
 * Scales the centre per axis and the radius by the largest absolute axis: radius 0.5 at scale (1,
 * -3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

detail::ShapeSpec SphereCollider::shapeSpecAt(Vector3 s) const {
    detail::ShapeSpec spec;
    spec.kind = detail::ShapeSpec::Kind::Sphere;
    spec.center = Vector3::Scale(center, s);
    spec.radius = std::abs(radius) * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    return spec;
}

}  // namespace engine

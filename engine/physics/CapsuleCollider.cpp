/*
 * Scales the capsule by its wider horizontal axis, then takes both caps off the height: radius 0.3
 * and height 1.8 leave a segment of 1.2.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

detail::ShapeSpec CapsuleCollider::shapeSpecAt(Vector3 s) const {
    detail::ShapeSpec spec;
    spec.kind = detail::ShapeSpec::Kind::Capsule;
    spec.center = Vector3::Scale(center, s);
    spec.radius = std::abs(radius) * std::max(std::abs(s.x), std::abs(s.z));
    float total = std::abs(height * s.y);
    spec.segment = std::max(0.0f, total - 2.0f * spec.radius);
    return spec;
}

}  // namespace engine

// View-volume tests: the six planes of a camera's frustum and whether a box lies inside them.
// Plane normals point into the volume; the order is left, right, bottom, top, near, far.
#pragma once

#include <array>
#include <span>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace engine {

class Camera;

struct GeometryUtility {
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // From a projection * world-to-camera matrix.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& viewProjection);
    // True when the box is inside or crosses every plane (conservative: a box near a corner of the
    // volume may pass while lying just outside).
    static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

}  // namespace engine

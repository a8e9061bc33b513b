#include "engine/render/GeometryUtility.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix());
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& vp) {
    // Clip-space tests -w <= x, y, z <= w become row combinations of the matrix (Gribb-Hartmann).
    auto plane = [&](int row, float sign) {
        float a = vp(3, 0) + sign * vp(row, 0);
        float b = vp(3, 1) + sign * vp(row, 1);
        float c = vp(3, 2) + sign * vp(row, 2);
        float d = vp(3, 3) + sign * vp(row, 3);
        float len = std::sqrt(a * a + b * b + c * c);
        Plane p;
        if (len > 0.0f) {
            p.normal = {a / len, b / len, c / len};
            p.distance = d / len;
        }
        return p;
    };
    return {plane(0, 1.0f), plane(0, -1.0f), plane(1, 1.0f), plane(1, -1.0f), plane(2, 1.0f), plane(2, -1.0f)};
}

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // The box corner furthest along the normal; if even it is behind, the whole box is.
        Vector3 e = bounds.extents;
        float reach = std::fabs(p.normal.x) * e.x + std::fabs(p.normal.y) * e.y + std::fabs(p.normal.z) * e.z;
        if (p.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace engine

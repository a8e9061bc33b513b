/*
 * Gives a mesh's box in two steps: a fixed local box chosen by primitive type, then that box
 * carried through the object's current transform. Nothing is cached, so the result follows the
 * object as it moves.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/math/Matrix4x4.h"

namespace engine {

Bounds MeshRenderer::LocalBounds(PrimitiveType mesh) {
    switch (mesh) {
        case PrimitiveType::Box:
        case PrimitiveType::Sphere:
            return Bounds({0, 0, 0}, {1, 1, 1});
        case PrimitiveType::Capsule:
        case PrimitiveType::Cylinder:
            return Bounds({0, 0, 0}, {1, 2, 1});
        case PrimitiveType::Quad:
            return Bounds({0, 0, 0}, {1, 1, 0});
        case PrimitiveType::Plane:
            return Bounds({0, 0, 0}, {1, 0, 1});
    }
    return {};
}

Bounds MeshRenderer::bounds() const {
    Bounds local = LocalBounds(mesh);
    Matrix4x4 m = Matrix4x4::TRS(transform().position(), transform().rotation(), transform().lossyScale());
    // The extents of a transformed box are the absolute matrix applied to the local extents.
    Vector3 c = m.MultiplyPoint3x4(local.center);
    Vector3 e = local.extents;
    // Absolute values stop a rotation's negative terms from shrinking the box. A unit box turned
    // 45 degrees about Y has half-sizes of 0.5 and gets about 0.707 in x and z.
    Vector3 world{std::fabs(m(0, 0)) * e.x + std::fabs(m(0, 1)) * e.y + std::fabs(m(0, 2)) * e.z,
                  std::fabs(m(1, 0)) * e.x + std::fabs(m(1, 1)) * e.y + std::fabs(m(1, 2)) * e.z,
                  std::fabs(m(2, 0)) * e.x + std::fabs(m(2, 1)) * e.y + std::fabs(m(2, 2)) * e.z};
    Bounds b;
    b.center = c;
    b.extents = world;
    return b;
}

}  // namespace engine

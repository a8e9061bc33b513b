// Vertex data of the unit primitive meshes. Triangles wind so that the cross product of
// (b - a) and (c - a) points out of the surface; in the left-handed view that is clockwise on
// screen, so the GL front face is GL_CW.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"

namespace engine::detail {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;  // origin bottom left of the picture
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

struct PrimitiveMeshes {
    static MeshData Build(PrimitiveType type);
};

}  // namespace engine::detail

// Vertex data of the unit primitive meshes. Triangles wind so that the cross product of
// (b - a) and (c - a) points out of the surface; in the left-handed view that is clockwise on
// screen, so the GL front face is GL_CW. The round ones come in levels of detail: a shape a few
// pixels wide gets few segments, one that fills the view keeps them all.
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
    // Level 0 is the finest; flat primitives look the same at every level.
    static constexpr int kDetailLevels = 3;
    // How far a coarser outline may fall inside the true one, in pixels.
    static constexpr float kMaxEdgeErrorPixels = 0.5f;

    static MeshData Build(PrimitiveType type, int detail = 0);
    static bool IsRound(PrimitiveType type);
    // Segments around the axis at a level (out-of-range levels are clamped).
    static int SegmentsAt(int detail);
    // The coarsest level whose outline stays within kMaxEdgeErrorPixels of a circle of this
    // radius on screen.
    static int DetailFor(float radiusInPixels);
};

}  // namespace engine::detail

#include "engine/render/detail/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::detail {

namespace {
// Segments around the vertical axis per level of detail; a sphere has half as many rings from
// pole to pole, so both directions step by the same angle.
constexpr int kSegmentsAt[PrimitiveMeshes::kDetailLevels] = {32, 16, 8};
// How far a polygon of n segments falls inside its circle, as a share of the radius.
float sagitta(int n) { return 1.0f - std::cos(Mathf::PI / static_cast<float>(n)); }

std::uint16_t addVertex(MeshData& m, Vector3 p, Vector3 n, Vector2 uv) {
    m.vertices.push_back({p, n, uv});
    return static_cast<std::uint16_t>(m.vertices.size() - 1);
}

// Adds the triangle with the winding fixed to face along `outward`.
void addTriangle(MeshData& m, std::uint16_t a, std::uint16_t b, std::uint16_t c, Vector3 outward) {
    Vector3 pa = m.vertices[a].position, pb = m.vertices[b].position, pc = m.vertices[c].position;
    if (Vector3::Dot(Vector3::Cross(pb - pa, pc - pa), outward) < 0.0f) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A flat rectangle centred at `center` spanning `u` and `v` (half sizes), facing `normal`;
// texture u runs along `u`, texture v along `v`.
void addFace(MeshData& m, Vector3 center, Vector3 u, Vector3 v, Vector3 normal) {
    std::uint16_t i0 = addVertex(m, center - u - v, normal, {0, 0});
    std::uint16_t i1 = addVertex(m, center + u - v, normal, {1, 0});
    std::uint16_t i2 = addVertex(m, center + u + v, normal, {1, 1});
    std::uint16_t i3 = addVertex(m, center - u + v, normal, {0, 1});
    addTriangle(m, i0, i1, i2, normal);
    addTriangle(m, i0, i2, i3, normal);
}

MeshData box() {
    MeshData m;
    const float h = 0.5f;
    // Each face's texture reads upright when the face is looked at from outside.
    addFace(m, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});   // front (facing -Z)
    addFace(m, {0, 0, h}, {-h, 0, 0}, {0, h, 0}, {0, 0, 1});    // back
    addFace(m, {h, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});     // right
    addFace(m, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}, {-1, 0, 0});  // left
    addFace(m, {0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});     // top
    addFace(m, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}, {0, -1, 0});  // bottom
    return m;
}

// A surface of revolution about Y: `profile(t)` gives (radius, height, normal radial part,
// normal y) for t in 0..1 from bottom to top.
template <class Profile>
void addRevolution(MeshData& m, int segments, int rows, Profile profile, float vFrom, float vTo) {
    std::uint16_t base = static_cast<std::uint16_t>(m.vertices.size());
    for (int r = 0; r <= rows; ++r) {
        float t = static_cast<float>(r) / static_cast<float>(rows);
        auto [radius, y, nr, ny] = profile(t);
        for (int s = 0; s <= segments; ++s) {
            float a = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * Mathf::PI;
            // Angle 0 faces -Z (the camera's side by default); the seam sits at the back.
            float sx = std::sin(a), sz = -std::cos(a);
            Vector3 n = Vector3{sx * nr, ny, sz * nr}.normalized();
            addVertex(m, {sx * radius, y, sz * radius}, n,
                      {static_cast<float>(s) / static_cast<float>(segments), vFrom + (vTo - vFrom) * t});
        }
    }
    const int stride = segments + 1;
    for (int r = 0; r < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            auto i0 = static_cast<std::uint16_t>(base + r * stride + s);
            auto i1 = static_cast<std::uint16_t>(i0 + 1);
            auto i2 = static_cast<std::uint16_t>(i0 + stride);
            auto i3 = static_cast<std::uint16_t>(i2 + 1);
            // Outward is the average normal of the quad; degenerate pole triangles are skipped.
            Vector3 out = m.vertices[i0].normal + m.vertices[i1].normal + m.vertices[i2].normal + m.vertices[i3].normal;
            auto area = [&](std::uint16_t a, std::uint16_t b, std::uint16_t c) {
                Vector3 pa = m.vertices[a].position;
                return Vector3::Cross(m.vertices[b].position - pa, m.vertices[c].position - pa).sqrMagnitude();
            };
            if (area(i0, i1, i3) > 1e-12f) addTriangle(m, i0, i1, i3, out);
            if (area(i0, i3, i2) > 1e-12f) addTriangle(m, i0, i3, i2, out);
        }
}

void addDisc(MeshData& m, int segments, float y, float radius, Vector3 normal) {
    std::uint16_t centre = addVertex(m, {0, y, 0}, normal, {0.5f, 0.5f});
    std::uint16_t first = static_cast<std::uint16_t>(m.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        float a = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * Mathf::PI;
        float x = std::sin(a), z = std::cos(a);
        addVertex(m, {x * radius, y, z * radius}, normal, {0.5f + x * 0.5f, 0.5f + z * 0.5f});
    }
    for (int s = 0; s < segments; ++s)
        addTriangle(m, centre, static_cast<std::uint16_t>(first + s), static_cast<std::uint16_t>(first + s + 1),
                    normal);
}

MeshData sphere(int segments) {
    MeshData m;
    addRevolution(
        m, segments, segments / 2,
        [](float t) {
            float phi = (t - 0.5f) * Mathf::PI;  // -90 .. 90 degrees of latitude
            float c = std::cos(phi), s = std::sin(phi);
            return std::tuple{0.5f * c, 0.5f * s, c, s};
        },
        0.0f, 1.0f);
    return m;
}

MeshData capsule(int segments) {
    MeshData m;
    const int cap = segments / 4;
    // Lower hemisphere, the straight part, upper hemisphere; texture v spreads over the height 2.
    addRevolution(
        m, segments, cap,
        [](float t) {
            float phi = (t - 1.0f) * Mathf::PI * 0.5f;
            return std::tuple{0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)};
        },
        0.0f, 0.25f);
    addRevolution(
        m, segments, 1,
        [](float t) {
            return std::tuple{0.5f, -0.5f + t, 1.0f, 0.0f};
        },
        0.25f, 0.75f);
    addRevolution(
        m, segments, cap,
        [](float t) {
            float phi = t * Mathf::PI * 0.5f;
            return std::tuple{0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)};
        },
        0.75f, 1.0f);
    return m;
}

MeshData cylinder(int segments) {
    MeshData m;
    addRevolution(
        m, segments, 1,
        [](float t) {
            return std::tuple{0.5f, -1.0f + 2.0f * t, 1.0f, 0.0f};
        },
        0.0f, 1.0f);
    addDisc(m, segments, 1.0f, 0.5f, {0, 1, 0});
    addDisc(m, segments, -1.0f, 0.5f, {0, -1, 0});
    return m;
}

MeshData quad() {
    MeshData m;
    addFace(m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
    return m;
}

MeshData plane() {
    MeshData m;
    addFace(m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 1, 0});
    return m;
}
}  // namespace

bool PrimitiveMeshes::IsRound(PrimitiveType type) {
    return type == PrimitiveType::Sphere || type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder;
}

int PrimitiveMeshes::SegmentsAt(int detail) { return kSegmentsAt[std::clamp(detail, 0, kDetailLevels - 1)]; }

int PrimitiveMeshes::DetailFor(float radiusInPixels) {
    int detail = 0;
    while (detail + 1 < kDetailLevels && radiusInPixels * sagitta(kSegmentsAt[detail + 1]) <= kMaxEdgeErrorPixels)
        ++detail;
    return detail;
}

MeshData PrimitiveMeshes::Build(PrimitiveType type, int detail) {
    const int segments = SegmentsAt(detail);
    switch (type) {
        case PrimitiveType::Box:
            return box();
        case PrimitiveType::Sphere:
            return sphere(segments);
        case PrimitiveType::Capsule:
            return capsule(segments);
        case PrimitiveType::Cylinder:
            return cylinder(segments);
        case PrimitiveType::Quad:
            return quad();
        case PrimitiveType::Plane:
            return plane();
    }
    return {};
}

}  // namespace engine::detail

// The primitive meshes: outward winding (the renderer culls back faces), their boxes, and the
// levels of detail of the round ones.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/PrimitiveMeshes.h"
#include "engine/testing/TestEngine.h"

using namespace engine;
using detail::PrimitiveMeshes;

// Builds the primitive meshes at their levels of detail and checks them against the rules the
// renderer relies on. Level 0 is the finest and higher numbers are coarser. The first tests look
// at the triangles, normals and boxes that Build returns, the next at how DetailFor picks a level
// from a radius in pixels, and the last at the world box a MeshRenderer reports once its object is
// moved, scaled and turned.
TEST(PrimitiveMeshes, everyTriangleFacesOutAndEveryVertexLiesInTheLocalBoundsAtEveryDetail) {
    const PrimitiveType all[] = {PrimitiveType::Box,      PrimitiveType::Sphere, PrimitiveType::Capsule,
                                 PrimitiveType::Cylinder, PrimitiveType::Quad,   PrimitiveType::Plane};
    for (PrimitiveType type : all)
        for (int detail = 0; detail < PrimitiveMeshes::kDetailLevels; ++detail) {
            SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(type) << " detail " << detail);
            detail::MeshData mesh = PrimitiveMeshes::Build(type, detail);
            ASSERT_FALSE(mesh.indices.empty());
            // Whole triangles keep i + 1 and i + 2 inside the index list in the loop below.
            ASSERT_EQ(mesh.indices.size() % 3, 0u);
            for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                const auto& a = mesh.vertices.at(mesh.indices[i]);
                const auto& b = mesh.vertices.at(mesh.indices[i + 1]);
                const auto& c = mesh.vertices.at(mesh.indices[i + 2]);
                // The cross product follows the order a, b, c, so swapping two indices flips its
                // sign. A triangle without area gives 0 and fails the strict comparison too.
                Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
                ASSERT_GT(Vector3::Dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
            }
            Bounds local = MeshRenderer::LocalBounds(type);
            // Starts as a box of size 0 on a real vertex; starting at the origin would count a
            // point the mesh may not have.
            Bounds reached(mesh.vertices[0].position, {0, 0, 0});
            for (const auto& v : mesh.vertices) {
                EXPECT_TRUE(Bounds(local.center, local.size() + Vector3{1e-4f, 1e-4f, 1e-4f}).Contains(v.position));
                EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-3f);
                reached.Encapsulate(v.position);
            }
            // The loop shows that no vertex leaves the local box; this shows that the box is not
            // too large, even for the coarsest mesh.
            EXPECT_TRUE(reached.size() == local.size()) << reached.size();
        }
}

TEST(PrimitiveMeshes, coarserLevelsHaveFewerTrianglesAndFlatShapesHaveOneLevel) {
    for (PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder})
        for (int detail = 1; detail < PrimitiveMeshes::kDetailLevels; ++detail)
            EXPECT_LT(PrimitiveMeshes::Build(type, detail).indices.size(),
                      PrimitiveMeshes::Build(type, detail - 1).indices.size())
                << static_cast<int>(type) << " at " << detail;
    EXPECT_EQ(PrimitiveMeshes::Build(PrimitiveType::Box, 2).indices,
              PrimitiveMeshes::Build(PrimitiveType::Box, 0).indices);
    // Out-of-range levels clamp rather than index past the table.
    EXPECT_EQ(PrimitiveMeshes::SegmentsAt(-1), PrimitiveMeshes::SegmentsAt(0));
    EXPECT_EQ(PrimitiveMeshes::SegmentsAt(99), PrimitiveMeshes::SegmentsAt(PrimitiveMeshes::kDetailLevels - 1));
}

TEST(PrimitiveMeshes, theChosenDetailIsTheCoarsestWhoseOutlineStaysWithinHalfAPixel) {
    // How far a polygon of n segments cuts inside a circle of radius r at its edge midpoints.
    auto gap = [](float r, int n) { return r * (1.0f - std::cos(Mathf::PI / static_cast<float>(n))); };
    // Begins at the coarsest level so that the first radius passes the order check; the radii must
    // stay in ascending order for it to mean anything.
    int previous = PrimitiveMeshes::kDetailLevels - 1;
    for (float r : {0.0f, 1.0f, 3.0f, 6.0f, 7.0f, 12.0f, 25.0f, 30.0f, 80.0f, 200.0f, 5000.0f}) {
        SCOPED_TRACE(r);
        int d = PrimitiveMeshes::DetailFor(r);
        ASSERT_GE(d, 0);
        ASSERT_LT(d, PrimitiveMeshes::kDetailLevels);
        // The finest level is the most there is, whatever the size.
        if (d > 0) {
            EXPECT_LE(gap(r, PrimitiveMeshes::SegmentsAt(d)), PrimitiveMeshes::kMaxEdgeErrorPixels);
        }
        // The next coarser level must overshoot the limit, otherwise DetailFor settled for more
        // triangles than needed. The last level has no coarser neighbour to compare with.
        if (d + 1 < PrimitiveMeshes::kDetailLevels) {
            EXPECT_GT(gap(r, PrimitiveMeshes::SegmentsAt(d + 1)), PrimitiveMeshes::kMaxEdgeErrorPixels);
        }
        EXPECT_LE(d, previous);  // larger never means coarser
        previous = d;
    }
    EXPECT_EQ(PrimitiveMeshes::DetailFor(2.0f), PrimitiveMeshes::kDetailLevels - 1);
    EXPECT_EQ(PrimitiveMeshes::DetailFor(500.0f), 0);
}

TEST(PrimitiveMeshes, rendererBoundsFollowPositionRotationAndScale) {
    engine::testing::TestEngine t;
    GameObject* go = GameObject::Create("capsule");
    auto* r = go->AddComponent<MeshRenderer>(PrimitiveType::Capsule, Material::Colored(Color::red()));
    go->transform().SetPosition({1, 2, 3});
    go->transform().SetLocalScale({2, 1, 2});
    EXPECT_EQ(r->bounds().center, Vector3(1, 2, 3));
    EXPECT_EQ(r->bounds().size(), Vector3(2, 2, 2));
    // Lying on its side along X the capsule is 2 long in x and 2 (its scaled width) in y.
    go->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(r->bounds().size(), Vector3(2, 2, 2));
    go->transform().SetLocalScale({1, 3, 1});
    // The scale acts along the capsule's own axes before the turn: its length 2 * 3 = 6 ends up
    // along x, its width 1 along y.
    EXPECT_EQ(r->bounds().size(), Vector3(6, 1, 1));
}

// The primitive meshes: outward winding (the renderer culls back faces) and their boxes.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/PrimitiveMeshes.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

TEST(PrimitiveMeshes, everyTriangleFacesOutAndEveryVertexLiesInTheLocalBounds) {
    const PrimitiveType all[] = {PrimitiveType::Box,      PrimitiveType::Sphere, PrimitiveType::Capsule,
                                 PrimitiveType::Cylinder, PrimitiveType::Quad,   PrimitiveType::Plane};
    for (PrimitiveType type : all) {
        SCOPED_TRACE(static_cast<int>(type));
        detail::MeshData mesh = detail::PrimitiveMeshes::Build(type);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto& a = mesh.vertices.at(mesh.indices[i]);
            const auto& b = mesh.vertices.at(mesh.indices[i + 1]);
            const auto& c = mesh.vertices.at(mesh.indices[i + 2]);
            Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
            ASSERT_GT(Vector3::Dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
        }
        Bounds local = MeshRenderer::LocalBounds(type);
        Bounds reached(mesh.vertices[0].position, {0, 0, 0});
        for (const auto& v : mesh.vertices) {
            EXPECT_TRUE(Bounds(local.center, local.size() + Vector3{1e-4f, 1e-4f, 1e-4f}).Contains(v.position));
            EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-3f);
            reached.Encapsulate(v.position);
        }
        EXPECT_TRUE(reached.size() == local.size()) << reached.size();
    }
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
    EXPECT_EQ(r->bounds().size(), Vector3(6, 1, 1));
}

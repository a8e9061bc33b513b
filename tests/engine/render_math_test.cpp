// Matrices, camera projections and frustum tests of the left-handed world (no GL needed).
#include <gtest/gtest.h>

#include "engine/core/platform/Screen.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/testing/TestEngine.h"
#include "tests/engine/vector_expect.h"

using namespace engine;
using mathtest::expectNear;

namespace {
// Checks the engine's matrices, camera projections and frustum planes against positions that can
// be worked out by hand. The first tests build Matrix4x4 values directly; the later ones use the
// CameraMath fixture, which puts one tagged camera at z -10 over a 200 x 100 screen. Those numbers
// carry the expectations: with a field of view of 90, the view reaches 10 up and 20 across at
// distance 10. Screen::width and Screen::height are shared statics, so the fixture sets them
// before a test and puts 1280 x 720 back afterwards.
void expectMatrixNear(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-4f) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(a(r, c), b(r, c), tol) << "row " << r << " col " << c;
}
}  // namespace

TEST(RenderMath, trsMatchesTransformPointOfANestedHierarchy) {
    engine::testing::TestEngine t;
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({1, 2, 3});
    parent->transform().SetLocalRotation(Quaternion::Euler(10, 70, -20));
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child", parent);
    child->transform().SetLocalPosition({0.5f, -1, 4});
    child->transform().SetLocalRotation(Quaternion::Euler(0, -30, 45));

    // The parent's matrix stands on the left, so a point goes through the child's local transform
    // first. The parent's scale is the same on all axes, which keeps the product free of shear.
    Matrix4x4 world = Matrix4x4::TRS(parent->transform().position(), parent->transform().rotation(),
                                     parent->transform().lossyScale()) *
                      Matrix4x4::TRS(child->transform().localPosition(), child->transform().localRotation(),
                                     child->transform().localScale());
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{-2, 3, 0.5f}}) {
        SCOPED_TRACE(::testing::Message() << p);
        expectNear(world.MultiplyPoint3x4(p), child->transform().TransformPoint(p));
    }
    // The scale of 2 lengthens the direction, while forward() has unit length, so the product is
    // normalized before the two are compared.
    expectNear(world.MultiplyVector(Vector3::forward()).normalized(), child->transform().forward());
}

TEST(RenderMath, inverseUndoesTransformsAndSingularGivesZero) {
    const Matrix4x4 cases[] = {
        Matrix4x4::TRS({3, -1, 7}, Quaternion::Euler(30, 120, 10), {1, 2, 0.5f}),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
        Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 50),
    };
    for (const Matrix4x4& m : cases) {
        expectMatrixNear(m * m.inverse(), Matrix4x4::identity());
        expectMatrixNear(m.inverse() * m, Matrix4x4::identity());
    }
    // A scale of 0 on y flattens space and makes the determinant 0, so there is no inverse; the
    // agreed answer is the zero matrix, compared exactly.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    EXPECT_NEAR(Matrix4x4::Scale({2, 3, -1}).determinant(), -6.0f, 1e-5f);
}

TEST(RenderMath, multiplyAppliesTheRightHandSideFirst) {
    Matrix4x4 move = Matrix4x4::Translate({10, 0, 0});
    Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));  // +Z to +X
    // The turn takes (0, 0, 1) to (1, 0, 0), then the move adds 10. In the other order the point
    // first becomes (10, 0, 1), and the turn sends its x to -Z, giving (1, 0, -10).
    expectNear((move * turn).MultiplyPoint3x4({0, 0, 1}), {11, 0, 0});
    expectNear((turn * move).MultiplyPoint3x4({0, 0, 1}), {1, 0, -10});
}

TEST(RenderMath, perspectiveMapsNearAndFarToTheDepthRangeAndLooksAlongPlusZ) {
    Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 1.0f, 100.0f);
    expectNear(p.MultiplyPoint({0, 0, 1}), {0, 0, -1});
    expectNear(p.MultiplyPoint({0, 0, 100}), {0, 0, 1});
    // At 90 degrees the top edge at distance d is at height d; the right edge at 2d (aspect 2).
    expectNear(p.MultiplyPoint({0, 5, 5}), {0, 1, p.MultiplyPoint({0, 5, 5}).z});
    // The expected z is taken from the same call, so only x and y are really checked here.
    expectNear(p.MultiplyPoint({10, 0, 5}), {1, 0, p.MultiplyPoint({10, 0, 5}).z});
    // A negative w is what tells such a point apart; after the division by w it could pass for one
    // in front.
    EXPECT_LT(p.ProjectedW({0, 0, -1}), 0.0f);  // behind the eye
}

namespace {
class CameraMath : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = 200;
        Screen::height = 100;
        GameObject* go = GameObject::Create("cam");
        go->tag = "MainCamera";
        go->transform().SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->fieldOfView = 90;
    }
    void TearDown() override {
        Screen::width = 1280;
        Screen::height = 720;
    }
    engine::testing::TestEngine t;
    Camera* camera = nullptr;
};
}  // namespace

TEST_F(CameraMath, worldToScreenPointPutsTheViewAxisAtTheCentreWithYDown) {
    // The third component is the distance along the view axis, 10 from the camera at z -10, and
    // not a 0 to 1 depth.
    expectNear(camera->WorldToScreenPoint({0, 0, 0}), {100, 50, 10});
    // Fov 90: at distance 10 the top edge is 10 up, the right edge 20 across (aspect 2).
    expectNear(camera->WorldToScreenPoint({0, 10, 0}), {100, 0, 10});
    expectNear(camera->WorldToViewportPoint({0, -10, 0}), {0.5f, 1, 10});
    expectNear(camera->WorldToScreenPoint({20, 0, 0}), {200, 50, 10});
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -20}).z, 0.0f);

    camera->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // now looking along +X
    expectNear(camera->WorldToScreenPoint({10, 0, -10}), {100, 50, 10});
}

TEST_F(CameraMath, screenPointToRayAndScreenToWorldPointInvertTheProjection) {
    camera->transform().SetRotation(Quaternion::Euler(20, -35, 0));
    const Vector3 points[] = {{1, 2, 3}, {-4, 0.5f, -2}, {0, -1, 8}};
    for (Vector3 p : points) {
        SCOPED_TRACE(::testing::Message() << p);
        // The screen point keeps its depth in z, and ScreenToWorldPoint needs it below to get back
        // to p rather than to some other point on the same ray.
        Vector3 screen = camera->WorldToScreenPoint(p);
        Ray ray = camera->ScreenPointToRay(screen);
        Vector3 toPoint = (p - ray.origin).normalized();
        EXPECT_GT(Vector3::Dot(toPoint, ray.direction), 0.99999f);
        // The ray starts on the near plane, not at the eye. Its offset is measured along forward
        // because off the axis the straight distance is longer than nearClipPlane.
        EXPECT_NEAR(Vector3::Dot(ray.origin - camera->transform().position(), camera->transform().forward()),
                    camera->nearClipPlane, 1e-3f);
        expectNear(camera->ScreenToWorldPoint(screen), p, 2e-3f);
    }
}

TEST_F(CameraMath, mainIsTheEnabledTaggedCameraOnAnActiveObject) {
    GameObject* other = GameObject::Create("other");
    Camera* untagged = other->AddComponent<Camera>();
    untagged->depth = 5;
    EXPECT_EQ(Camera::main(), camera);
    // The two lookups use different rules: main() goes by the tag and ignores depth, while
    // rendering() goes by depth and ignores the tag.
    EXPECT_EQ(Camera::rendering(), untagged);  // highest depth draws

    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    camera->SetEnabled(true);
    camera->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    camera->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), camera);
    other->SetActive(false);
    EXPECT_EQ(Camera::rendering(), camera);
}

TEST_F(CameraMath, frustumPlanesPointInwardsAndTestBoxesAgainstTheView) {
    auto planes = GeometryUtility::CalculateFrustumPlanes(*camera);
    // The origin is 10 ahead of the camera and inside the view, so a plane facing inwards has it
    // at a positive distance.
    for (const Plane& p : planes) EXPECT_GT(p.GetDistanceToPoint({0, 0, 0}), 0.0f);
    // Order: left, right, bottom, top, near, far.
    EXPECT_GT(planes[0].normal.x, 0.4f);
    EXPECT_LT(planes[1].normal.x, -0.4f);
    EXPECT_GT(planes[2].normal.y, 0.5f);
    EXPECT_LT(planes[3].normal.y, -0.5f);
    expectNear(planes[4].normal, Vector3::forward());
    EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, -10 + camera->nearClipPlane}), 0.0f, 1e-3f);
    expectNear(planes[5].normal, Vector3::back());

    struct Case {
        const char* what;
        Bounds box;
        bool visible;
    };
    // Bounds takes a centre and a full size. At z 0 the right edge is at x 20, so the box at 25
    // spans 24 to 26 and is out, while the one at 20 spans 19 to 21 and counts as visible.
    const Case cases[] = {
        {"in front", Bounds({0, 0, 0}, {1, 1, 1}), true},
        {"behind the camera", Bounds({0, 0, -15}, {1, 1, 1}), false},
        {"between eye and near plane", Bounds({0, 0, -9.9f}, {0.1f, 0.1f, 0.1f}), false},
        {"beyond the far plane", Bounds({0, 0, 1000}, {1, 1, 1}), false},
        {"past the right edge", Bounds({25, 0, 0}, {2, 2, 2}), false},
        {"across the right edge", Bounds({20, 0, 0}, {2, 2, 2}), true},
        {"above the top edge", Bounds({0, 13, 0}, {2, 2, 2}), false},
        {"huge box around the camera", Bounds({0, 0, -10}, {100, 100, 100}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, c.box), c.visible);
    }
}

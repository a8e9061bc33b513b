// The opening orbit round a target and its hand-over to the follow camera, and the spinner.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "game/CameraFollow.h"
#include "game/Rotate.h"
#include "game/RotateAround.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Puts a camera 6 units from a target at the origin and follows it through one timed circle, until
// the orbit component switches itself off and the follow component on. Check and the two enabled
// flags tell which of them drives the camera. The spinner test stands apart and uses its own
// engine.
class Orbit : public ::testing::Test {
protected:
    Orbit() {
        GameObject* centre = GameObject::Create("Ring");
        // The scope lasts to the end of the constructor, so the follow camera is already disabled
        // and the orbit has its target when the components wake.
        engine::ConstructionScope scope;
        camera = GameObject::Create("GameCamera");
        camera->transform().SetPosition({0, 2, 6});
        follow = camera->AddComponent<game::CameraFollow>();
        follow->SetEnabled(false);
        orbit = camera->AddComponent<game::RotateAround>();
        orbit->target = &centre->transform();
    }
    // Angle about the vertical axis, 0 at the starting place on +z.
    float bearingDegrees() const {
        Vector3 p = camera->transform().position();
        return std::atan2(p.x, p.z) * 57.2957795f;
    }

    engine::testing::TestEngine te;
    GameObject* camera = nullptr;
    game::CameraFollow* follow = nullptr;
    game::RotateAround* orbit = nullptr;
};

TEST_F(Orbit, RotateAround_circlesForFourSecondsThenHandsOverToTheFollowCamera) {
    te.step(1);
    EXPECT_TRUE(orbit->Check);
    te.advance(0.5);
    // A full circle in four seconds is 90 degrees per second, so half a second gives 45. The
    // tolerance covers the extra first frame, and fabs leaves the direction open.
    EXPECT_NEAR(std::fabs(bearingDegrees()), 45.0f, 2.0f);
    EXPECT_NEAR(camera->transform().position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(Vector3(camera->transform().position().x, 0, camera->transform().position().z).magnitude(), 6.0f,
                1e-3f);
    // Brings the total to just over 3.8 seconds, still short of the hand-over; the next 0.3 passes
    // four.
    te.advance(3.3);
    EXPECT_TRUE(orbit->Check);
    EXPECT_FALSE(follow->enabled());
    te.advance(0.3);
    EXPECT_FALSE(orbit->Check);
    EXPECT_FALSE(orbit->enabled());
    EXPECT_TRUE(follow->enabled());
}

TEST_F(Orbit, RotateAround_ResetValue_endsTheOrbitAtOnce) {
    te.advance(1.0);
    orbit->ResetValue();
    EXPECT_FALSE(orbit->Check);
    EXPECT_FALSE(orbit->enabled());
    EXPECT_TRUE(follow->enabled());
    // A ResetValue call left pending would run a second time later on.
    EXPECT_FALSE(orbit->IsInvoking("ResetValue"));
}

TEST(Spinner, Rotate_addsOneHundredDegreesOfYawPerSecond) {
    engine::testing::TestEngine te;
    GameObject* go = GameObject::Create("Coin");
    go->transform().SetEulerAngles({20, 30, 0});
    go->AddComponent<game::Rotate>();
    te.step(1);
    // Read after the first frame, so that frame's turn is not counted. Yaw ends near 82 degrees,
    // well short of wrapping at 360.
    float startYaw = go->transform().eulerAngles().y;
    te.advance(0.5);
    EXPECT_NEAR(go->transform().eulerAngles().y - startYaw, 50.0f, 2.0f);
    EXPECT_NEAR(go->transform().eulerAngles().x, 20.0f, 0.01f);
}

}  // namespace

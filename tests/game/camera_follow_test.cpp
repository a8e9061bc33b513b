// The follow camera: placement at start, damped following clamped between its limits (or an area
// box), the fixed view angle, and waiting while there is no fighter to follow.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestEngine.h"
#include "game/CameraFollow.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Places a camera and, where the test needs one, a fighter in a headless engine, runs frames and
// compares where the camera ends up with worked-out positions; the view angle test calls
// ViewRotation directly and runs no frames. World x grows towards screen left, so MinLeft holds
// the upper x limit and MaxRight the lower one. The target decides x and y, while z comes from
// distanceToTarget and ignores the fighter's depth.
class FollowCamera : public ::testing::Test {
protected:
    game::CameraFollow* makeCamera(Vector3 at, const std::function<void(game::CameraFollow&)>& configure = {}) {
        // Components wake when the scope closes at return, so the values set by `configure` are in
        // place before the camera's start-up code reads them.
        engine::ConstructionScope scope;
        GameObject* go = GameObject::Create("GameCamera");
        go->transform().SetPosition(at);
        auto* follow = go->AddComponent<game::CameraFollow>();
        if (configure) configure(*follow);
        return follow;
    }
    GameObject* makeFighter(Vector3 at) {
        GameObject* go = GameObject::Create("Fighter");
        go->tag = "Player";
        go->transform().SetPosition(at);
        return go;
    }

    engine::testing::TestEngine te;
};

TEST_F(FollowCamera, CameraFollow_withoutAPlayer_staysUntilATargetIsAssigned) {
    auto* follow = makeCamera({7, 7, 7});
    engine::Quaternion before = follow->transform().rotation();
    te.advance(1.0);
    EXPECT_EQ(follow->transform().position(), (Vector3{7, 7, 7}));
    EXPECT_EQ(follow->transform().rotation(), before);

    // Limits of -10..10 leave the target's x of 2 unclamped, so the position checked below shows
    // following alone. Four seconds give the damping time to settle within 0.01.
    follow->MinLeft = 10.0f;
    follow->MaxRight = -10.0f;
    follow->target = &makeFighter({2, 0, 0})->transform();
    te.advance(4.0);
    EXPECT_NEAR(follow->transform().position().x, 2.0f, 0.01f);
    EXPECT_NEAR(follow->transform().position().y, -5.0f, 0.01f);  // the default height offset is taken off
    EXPECT_FLOAT_EQ(follow->transform().position().z, 5.0f);
}

TEST_F(FollowCamera, CameraFollow_startsAtTheTargetWithItsOffsets) {
    // No target is assigned in this test, so the camera has to find the fighter by itself; the
    // fighter is therefore made first.
    makeFighter({1, 0.5f, -2});
    auto* follow = makeCamera({30, 30, 30}, [](game::CameraFollow& f) {
        f.heightOffset = -2.5f;
        f.distanceToTarget = 6.0f;
        f.MinLeft = 10.0f;
        f.MaxRight = -10.0f;
    });
    te.step(1);
    // Start places it; the first frame's damping then moves it only a little.
    Vector3 p = follow->transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    // Height is the target's y minus the offset: 0.5 - (-2.5) = 3.
    EXPECT_NEAR(p.y, 3.0f, 1e-4f);
    // The fighter stands at z -2, yet z is the plain distance 6 and not 4.
    EXPECT_NEAR(p.z, 6.0f, 1e-4f);
}

TEST_F(FollowCamera, CameraFollow_keepsItsXBetweenTheLimits) {
    struct Case {
        float fighterX, minLeft, maxRight;
        std::optional<float> areaBoxX;  // with UseWaveAreaCollider and a view offset of 1
        float expectedX;
    };
    // Limits of 0 and 0 pin the camera at 0 even with the fighter at 5. In the last two cases the
    // box at 2 plus the view offset of 1 raises the lower limit from -3 to 3: a fighter at 0 is
    // held at 3, one at 6 is followed to 6.
    const Case cases[] = {
        {0.0f, 3.0f, -3.0f, {}, 0.0f}, {8.0f, 3.0f, -3.0f, {}, 3.0f},    {-8.0f, 3.0f, -3.0f, {}, -3.0f},
        {5.0f, 0.0f, 0.0f, {}, 0.0f},  {0.0f, 10.0f, -3.0f, 2.0f, 3.0f}, {6.0f, 10.0f, -3.0f, 2.0f, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fighter at " << c.fighterX << " limits " << c.maxRight << ".." << c.minLeft
                                        << (c.areaBoxX ? " with area box" : ""));
        GameObject* fighter = makeFighter({c.fighterX, 0, 0});
        GameObject* area = nullptr;
        if (c.areaBoxX) {
            area = GameObject::Create("WaveArea");
            area->transform().SetPosition({*c.areaBoxX, 0, 0});
            area->AddComponent<engine::BoxCollider>();
        }
        auto* follow = makeCamera({0, 0, 0}, [&](game::CameraFollow& f) {
            f.target = &fighter->transform();
            f.MinLeft = c.minLeft;
            f.MaxRight = c.maxRight;
            // Set in every case, also those without a box, so the check after the run can see the
            // camera clear it.
            f.UseWaveAreaCollider = true;
            f.AreaColliderViewOffset = 1.0f;
            if (area) f.CurrentAreaCollider = area->GetComponent<engine::BoxCollider>();
        });
        te.advance(4.0);
        EXPECT_NEAR(follow->transform().position().x, c.expectedX, 0.01f);
        // Without an area box the flag does not stay set.
        EXPECT_EQ(follow->UseWaveAreaCollider, area != nullptr);
        // All cases share one engine, so each removes its objects and runs a frame before the next
        // fighter and camera appear.
        engine::Destroy(fighter);
        engine::Destroy(&follow->gameObject());
        if (area) engine::Destroy(area);
        te.step(1);
    }
}

TEST_F(FollowCamera, CameraFollow_viewAngle_tiltsTheViewAlongMinusZ) {
    struct Case {
        float viewAngle;
        float pitchDegrees;  // positive: looking up
    };
    for (const Case& c : {Case{10.0f, 6.34f}, Case{0.0f, 0.0f}, Case{-22.0f, -13.94f}}) {
        SCOPED_TRACE(testing::Message() << "viewAngle " << c.viewAngle);
        game::CameraFollow follow;
        follow.viewAngle = c.viewAngle;
        engine::Quaternion q = follow.ViewRotation();
        Vector3 forward = q * Vector3::forward();
        Vector3 right = q * Vector3::right();
        // The forward vector has unit length, so the arcsine of its y is the pitch, turned here
        // from radians to degrees. A viewAngle of 10 pitches up 6.34 degrees, not 10.
        EXPECT_NEAR(std::asin(forward.y) * 57.2957795f, c.pitchDegrees, 0.05f);
        // Even the steepest case, -13.94 degrees, leaves z near -0.97.
        EXPECT_LT(forward.z, -0.9f);
        // Screen right is world -x, where positive stick x walks the fighter.
        EXPECT_NEAR(right.x, -1.0f, 1e-4f);
    }
}

}  // namespace

// The player's movement on the headless engine: stick to velocity and facing, walls and the
// camera's view, the jump with its landing recovery.
#include "FightFixture.h"
#include "engine/render/Camera.h"

namespace {

using engine::Vector3;
using fightfixture::FightFixture;
using game::UNITSTATE;

class PlayerMovement : public FightFixture {};

TEST_F(PlayerMovement, My_PlayerMovement_groundStick_setsVelocityAndFacing) {
    struct Case {
        float x, y;
        float vx, vz;
        int direction;   // facing after the input; without sideways input the opening facing stays
                         // (Right: no opponent, and the fighter stands on the centre line)
        float forwardZ;  // the body's forward z after turning (0: not checked)
    };
    const Case cases[] = {
        {+1, 0, -3.0f, 0.0f, -1, +1.0f},  // right on screen is world -x; facing Right looks along +z
        {-1, 0, +3.0f, 0.0f, +1, -1.0f},
        {0, +1, 0.0f, -1.5f, -1, 0.0f},  // into the arena is world -z
        {0, 0, 0.0f, 0.0f, -1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick " << c.x << "," << c.y);
        auto f = makePlayer({0, 0, 0});
        te.step(5);
        stick(c.x, c.y);
        te.advance(0.5);
        auto* body = f.root->GetComponent<engine::Rigidbody>();
        EXPECT_NEAR(body->velocity().x, c.vx, 0.05f);
        EXPECT_NEAR(body->velocity().z, c.vz, 0.05f);
        EXPECT_EQ(f.movement->currentDirection, c.direction);
        if (c.forwardZ != 0.0f) {
            EXPECT_NEAR(f.root->transform().forward().z, c.forwardZ, 0.01f);
        }
        if (c.x == 0 && c.y == 0) {
            EXPECT_EQ(stateOf(f), UNITSTATE::IDLE);
        }
        stick(0, 0);
        engine::Destroy(f.root);
        te.step(1);
    }
}

TEST_F(PlayerMovement, My_PlayerMovement_wallAhead_stopsTheWalkOnlyTowardsIt) {
    makeBox("Wall", {-1.5f, 1.5f, 0}, {0.2f, 3, 4}, "Environment");
    auto f = makePlayer({0, 0, 0});
    te.step(5);
    stick(+1);  // towards -x, into the wall
    te.advance(2.0);
    auto* body = f.root->GetComponent<engine::Rigidbody>();
    float stoppedAt = f.root->transform().position().x;
    EXPECT_GT(stoppedAt, -1.1f) << "the probe stops the fighter before its body touches the wall";
    EXPECT_LT(stoppedAt, -0.7f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-3f);
    EXPECT_TRUE(f.movement->WallInFront());
    EXPECT_EQ(stateOf(f), UNITSTATE::IDLE);

    stick(-1);  // away from the wall
    te.advance(0.5);
    EXPECT_GT(f.root->transform().position().x, stoppedAt + 1.0f);
}

TEST_F(PlayerMovement, My_PlayerMovement_viewEdge_stopsSidewaysAndDepthMovesAlongTheCameraLine) {
    // A fight-style camera: behind the arena at +z, looking along -z.
    engine::GameObject* camObject = engine::GameObject::Create("Camera");
    camObject->tag = "MainCamera";
    camObject->transform().SetPosition({0, 1.5f, 6});
    camObject->transform().SetRotation(engine::Quaternion::LookRotation(Vector3::back()));
    camObject->AddComponent<engine::Camera>();

    auto f = makePlayer({0, 0, 0});
    te.step(5);
    stick(+1);
    te.advance(4.0);  // 12 units of walking if nothing stopped it
    float edge = f.root->transform().position().x;
    EXPECT_FALSE(f.movement->playerInCameraView);
    EXPECT_GT(edge, -8.0f);
    EXPECT_LT(edge, -3.0f);
    te.advance(0.5);
    EXPECT_NEAR(f.root->transform().position().x, edge, 0.05f) << "no further sideways walking";

    stick(0, +1);  // depth input: along the line from the camera through the fighter
    te.step(4);
    Vector3 away = f.root->transform().position() - camObject->transform().position();
    Vector3 v = f.root->GetComponent<engine::Rigidbody>()->velocity();
    Vector3 horizontalAway = Vector3{away.x, 0, away.z}.normalized();
    EXPECT_GT(Vector3::Dot(Vector3{v.x, 0, v.z}.normalized(), horizontalAway), 0.99f);
    EXPECT_GT(v.magnitude(), 5.0f);
    EXPECT_TRUE(runUntil([&] { return f.movement->playerInCameraView; }, 1.0)) << "moving away brings it back in view";
}

TEST_F(PlayerMovement, My_PlayerMovement_jump_risesLandsAndRecovers) {
    auto f = makePlayer({0, 0, 0});
    te.step(5);
    tap(engine::KeyCode::Space);
    EXPECT_EQ(stateOf(f), UNITSTATE::JUMPING);
    EXPECT_TRUE(f.movement->jumpInProgress);

    float top = 0.0f;
    ASSERT_TRUE(runUntil(
        [&] {
            top = std::max(top, f.root->transform().position().y);
            return stateOf(f) == UNITSTATE::LAND;
        },
        3.0));
    EXPECT_GT(top, 1.5f);
    EXPECT_FALSE(f.movement->jumpInProgress);
    float landedAt = engine::Time::time;

    ASSERT_TRUE(runUntil([&] { return stateOf(f) == UNITSTATE::IDLE; }, 1.0));
    EXPECT_NEAR(engine::Time::time - landedAt, f.movement->landRecoveryTime, 0.035f);
}

TEST_F(PlayerMovement, My_PlayerMovement_landingAfterTheStateChanged_leavesTheStateAlone) {
    auto f = makePlayer({0, 0, 0});
    te.step(5);
    tap(engine::KeyCode::Space);
    ASSERT_TRUE(runUntil([&] { return stateOf(f) == UNITSTATE::LAND; }, 3.0));
    f.root->GetComponent<game::UnitState>()->SetState(UNITSTATE::HIT);  // as a hit on touch-down does
    te.advance(0.5);
    EXPECT_EQ(stateOf(f), UNITSTATE::HIT);
}

TEST_F(PlayerMovement, My_PlayerMovement_dead_ignoresWalkAndJump) {
    auto f = makePlayer({0, 0, 0});
    te.step(5);
    f.root->SendMessage("Death");
    stick(+1);
    te.advance(0.5);
    tap(engine::KeyCode::Space);
    te.advance(0.3);
    EXPECT_NEAR(f.root->transform().position().x, 0.0f, 0.01f);
    EXPECT_NEAR(f.root->transform().position().y, 0.0f, 0.05f);
    EXPECT_FALSE(f.movement->jumpInProgress);
}

}  // namespace

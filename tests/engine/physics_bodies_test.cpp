// Bodies under the physics step: set velocities, gravity, walls and floors, jumps, teleports by
// code, forces, kinematic bodies and the system joining a scene that already has colliders.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestEngine.h"
#include "tests/engine/physics_fixture.h"

using namespace engine;
using physicstest::kStep;
using physicstest::makeBox;
using physicstest::makeFighter;

namespace {

// Walks along x at a fixed speed, keeping the vertical velocity as the fight's movement does.
class Walker : public MonoBehaviour {
public:
    // Units per second along x.
    float speed = 3.0f;
    void FixedUpdate() override {
        auto* rb = GetComponent<Rigidbody>();
        // SetVelocity replaces all three components, so y is read back first; passing 0 would wipe
        // out the fall speed at each step. Sideways speed along z is forced to 0.
        rb->SetVelocity({speed, rb->velocity().y + Physics::gravity.y * kStep, 0});
    }
};

// Gives each test a physics world with a floor whose top is at y = 0, so a standing fighter's feet
// rest at height 0.
class Bodies : public ::testing::Test {
protected:
    void SetUp() override {
        t.engine().AddSystem<PhysicsSystem>();
        environment = LayerMask::NameToLayer("Environment");
        // Centred at -0.5 with a height of 1, which puts the top face at 0.
        floor = makeBox("Floor", {0, -0.5f, 0}, {40, 1, 40}, environment);
    }
    // Drops the fighter a little and lets it come to rest on the floor.
    GameObject* settledFighter(Vector3 feet = {0, 0, 0}) {
        GameObject* f = makeFighter(feet + Vector3{0, 0.05f, 0});
        // 40 steps are 0.8 s, and a drop of 0.05 takes about 0.1 s, so there is time left to
        // settle.
        t.step(40);
        return f;
    }

    engine::testing::TestEngine t{kStep};  // one fixed step per frame
    int environment = 0;
    GameObject* floor = nullptr;
};

}  // namespace

TEST_F(Bodies, setVelocity_movesByVelocityForOneStepWithGravityOnTop) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({0, 10, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.25f;
    auto* rb = ball->AddComponent<Rigidbody>();
    // The ball falls for one step first, so the call below has an old velocity to replace.
    t.step(1);
    rb->SetVelocity({1, 0, 0});
    Vector3 before = ball->transform().position();
    t.step(1);
    // With a step of 0.02 s this should be 0.02 along x and -9.81 * 0.02 * 0.02, about -0.0039,
    // along y.
    Vector3 moved = ball->transform().position() - before;
    EXPECT_NEAR(moved.x, 1.0f * kStep, 1e-5f);
    // Semi-implicit Euler: gravity changes the velocity first, the position follows.
    EXPECT_NEAR(moved.y, -9.81f * kStep * kStep, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, -9.81f * kStep, 1e-4f);
}

TEST_F(Bodies, walker_reachesFullSpeedOnTheFloorAndStopsAtAWall) {
    makeBox("Wall", {2.0f, 1.5f, 0}, {1, 3, 4}, environment);  // face at x = 1.5
    GameObject* fighter = settledFighter();
    auto* walker = fighter->AddComponent<Walker>();
    // 0.2 s at speed 3 covers about 0.6, so the fighter is still short of the wall when its speed
    // is read.
    t.step(10);
    auto* rb = fighter->GetComponent<Rigidbody>();
    // Friction 0 by default: nothing eats the set speed.
    EXPECT_NEAR(rb->velocity().x, walker->speed, 1e-3f);

    float furthest = 0.0f;
    // 2 s would carry it 6 units if nothing stood in the way. The furthest point is tracked
    // because an overshoot may be pushed back before the loop ends.
    for (int i = 0; i < 100; ++i) {
        t.step(1);
        furthest = std::max(furthest, fighter->transform().position().x);
    }
    // The wall's face less the fighter's radius of 0.3, which gives 1.2.
    float stopAt = 1.5f - 0.3f;
    EXPECT_NEAR(fighter->transform().position().x, stopAt, 0.02f);
    // One step at speed 3 is 0.06, just under the 0.07 allowed.
    EXPECT_LT(furthest, stopAt + 0.07f);  // at most one step of overshoot before the contact
    EXPECT_NEAR(rb->velocity().x, 0.0f, 0.05f);
    EXPECT_NEAR(fighter->transform().position().y, 0.0f, 0.02f);
    EXPECT_LT(Quaternion::Angle(fighter->transform().rotation(), Quaternion::identity()), 0.01f);
}

TEST_F(Bodies, jumpWithUpSpeed8_landsAfterTwoVOverGWithinAStep) {
    GameObject* fighter = settledFighter();
    auto* rb = fighter->GetComponent<Rigidbody>();
    float rest = fighter->transform().position().y;
    rb->SetVelocity({0, 8, 0});
    float apex = rest;
    int steps = 0;
    // Steps before it tests, because the fighter starts at rest height and a leading test would
    // end the loop at once. The cap of 200 steps stops it if the fighter does not land.
    do {
        t.step(1);
        ++steps;
        apex = std::max(apex, fighter->transform().position().y);
    } while (fighter->transform().position().y > rest + 0.01f && steps < 200);
    float airTime = steps * kStep;
    // 16 / 9.81 is about 1.63 s, or some 81.5 steps, so landing can be off by part of a step.
    EXPECT_NEAR(airTime, 2.0f * 8.0f / 9.81f, kStep);
    // The ideal height is 64 / 19.62, about 3.26. Stepping by 0.02 s falls roughly 0.08 short of
    // it, hence the wide tolerance.
    EXPECT_NEAR(apex - rest, 8.0f * 8.0f / (2.0f * 9.81f), 0.1f);
    // It stays on the floor once down.
    t.step(20);
    EXPECT_NEAR(fighter->transform().position().y, rest, 0.02f);
}

TEST_F(Bodies, teleportByCode_movesTheBodyAndKeepsItsVelocity) {
    GameObject* fighter = settledFighter();
    auto* rb = fighter->GetComponent<Rigidbody>();
    fighter->transform().SetPosition({5, 3, 2});
    rb->SetVelocity({1, 0, 0});
    // The new place and the new velocity are both taken up in this one step: x gains 0.02 and y
    // drops by about 0.004.
    t.step(1);
    Vector3 p = fighter->transform().position();
    EXPECT_NEAR(p.x, 5.0f + kStep, 1e-4f);
    EXPECT_NEAR(p.z, 2.0f, 1e-4f);
    EXPECT_LT(p.y, 3.0f);
    EXPECT_GT(p.y, 2.99f);
    // The body, not just the transform, moved: it falls from there and lands at the new place.
    t.step(60);
    p = fighter->transform().position();
    EXPECT_NEAR(p.y, 0.0f, 0.02f);
    EXPECT_NEAR(p.z, 2.0f, 1e-3f);
    EXPECT_GT(p.x, 5.5f);
}

TEST_F(Bodies, teleportOfAParent_movesTheBodyOnItsChild) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* fighter = makeFighter({0, 0, 0});
    fighter->transform().SetParent(&holder->transform());
    t.step(20);
    // Moves the parent alone. The fighter's local position stays the same, so the body has to pick
    // up the change in world position.
    holder->transform().SetPosition({-4, 0, 0});
    t.step(1);
    EXPECT_NEAR(fighter->transform().position().x, -4.0f, 1e-3f);
    // More steps show that the body does not drag the fighter back to where it was.
    t.step(10);
    EXPECT_NEAR(fighter->transform().position().x, -4.0f, 1e-3f);
}

TEST_F(Bodies, addForce_modesChangeVelocityAsDocumented) {
    // The first velocity is read right after AddForce, the second after one step, which separates
    // modes that act at once from those that wait for the step.
    struct Case {
        ForceMode mode;
        Vector3 force;
        float velocityBeforeStep;
        float velocityAfterStep;
    };
    // Mass 2, no gravity, one step of 0.02 s.
    const Case cases[] = {
        {ForceMode::Impulse, {4, 0, 0}, 2.0f, 2.0f},
        {ForceMode::VelocityChange, {4, 0, 0}, 4.0f, 4.0f},
        {ForceMode::Force, {100, 0, 0}, 0.0f, 1.0f},
        {ForceMode::Acceleration, {100, 0, 0}, 0.0f, 2.0f},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i);
        GameObject* go = GameObject::Create("Crate" + std::to_string(i));
        // Crates stand 10 apart along z and high above the floor, so they touch nothing. The index
        // goes up here, after the trace and the name have used it.
        go->transform().SetPosition({0, 20, 10.0f * static_cast<float>(i++)});
        go->AddComponent<BoxCollider>();
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass = 2.0f;
        rb->useGravity = false;
        t.step(1);
        // For mass 2, an impulse of 4 gives 4 / 2 = 2 at once and a velocity change gives 4. A
        // force of 100 gives 100 / 2 * 0.02 = 1 after the step, and an acceleration of 100 gives
        // 100 * 0.02 = 2.
        rb->AddForce(c.force, c.mode);
        EXPECT_NEAR(rb->velocity().x, c.velocityBeforeStep, 1e-4f);
        t.step(1);
        EXPECT_NEAR(rb->velocity().x, c.velocityAfterStep, 1e-4f);
        // A force acts for one step only.
        t.step(1);
        EXPECT_NEAR(rb->velocity().x, c.velocityAfterStep, 1e-4f);
    }
}

TEST_F(Bodies, kinematicBody_ignoresGravityFollowsItsTransformAndCarriesWeight) {
    // Its top is at 2 + 0.25 = 2.25, where the fighter's feet should come to rest.
    GameObject* platform = makeBox("Platform", {0, 2, 0}, {3, 0.5f, 3}, environment);
    auto* rb = platform->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    GameObject* fighter = makeFighter({0, 2.3f, 0});
    t.step(40);
    EXPECT_NEAR(platform->transform().position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(fighter->transform().position().y, 2.25f, 0.02f);

    platform->transform().SetPosition({10, 2, 0});
    // 1.2 s is enough for the fall of 2.25, which takes about 0.7 s.
    t.step(60);
    EXPECT_NEAR(platform->transform().position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(fighter->transform().position().y, 0.0f, 0.02f);  // its support went away
}

TEST_F(Bodies, kinematicMovePosition_pushesADynamicBodyOutOfTheWay) {
    GameObject* pusher = makeBox("Pusher", {-2, 1, 0}, {1, 2, 2}, environment);
    auto* rb = pusher->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    GameObject* fighter = settledFighter();
    for (int i = 1; i <= 50; ++i) {
        // The target is worked out from the start each time, not added to the last position. 50
        // moves of 0.04 go from -2 to 0, at 2 units per second.
        rb->MovePosition({-2.0f + 0.04f * static_cast<float>(i), 1, 0});
        t.step(1);
    }
    EXPECT_NEAR(pusher->transform().position().x, 0.0f, 1e-4f);
    // The pusher's face ends at 0.5 and the fighter's radius is 0.3, so its centre must be near
    // 0.8 or beyond; 0.05 allows for slight overlap.
    EXPECT_GT(fighter->transform().position().x, 0.5f + 0.3f - 0.05f);
}

// A plain TEST, because the Bodies fixture adds the physics system before any collider exists.
TEST(PhysicsSystemJoin, collidersMadeBeforeTheSystem_takePart) {
    engine::testing::TestEngine t{kStep};
    makeBox("Floor", {0, -0.5f, 0}, {20, 1, 20}, LayerMask::NameToLayer("Environment"));
    GameObject* fighter = makeFighter({0, 1, 0});
    t.step(1);
    EXPECT_NEAR(fighter->transform().position().y, 1.0f, 1e-6f);  // no physics yet
    // On joining, the system has to take in the floor and the fighter that are already in the
    // scene; otherwise the fighter would hang at 1 or fall through.
    t.engine().AddSystem<PhysicsSystem>();
    t.step(60);
    EXPECT_NEAR(fighter->transform().position().y, 0.0f, 0.02f);
}

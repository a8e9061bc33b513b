// Rotations, rounding and random ranges the game relies on.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "tests/engine/vector_expect.h"

using namespace engine;
using mathtest::expectNear;

// Checks rotations, rounding, interpolation and seeded random ranges against known results, each
// test on its own values. The camera quaternion here is four raw x, y, z, w components, not Euler
// angles. With w at 0 it is a half turn about its axis, and right, which is perpendicular to that
// axis, comes out as left.
TEST(Math, fightCameraQuaternionTurnsForwardBackAndUpAndMirrorsRight) {
    Quaternion q = Quaternion{0, 180, 10, 0}.normalized();
    Vector3 f = q * Vector3::forward();
    expectNear(f, {0.0f, 0.1103f, -0.9939f});
    expectNear(q * Vector3::right(), Vector3::left());
}

TEST(Math, eulerYawTurnsForwardTowardsRightInTheLeftHandedWorld) {
    expectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    expectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    expectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST(Math, eulerAnglesRoundTrip) {
    const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {60, 300, 200}};
    for (Vector3 e : cases) {
        SCOPED_TRACE(::testing::Message() << e);
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.eulerAngles());
        // Compares rotations and not angles, since different Euler triples can describe the same
        // turn.
        EXPECT_TRUE(q == back);
    }
}

TEST(Math, lookRotationAndRotateTowards) {
    Quaternion look = Quaternion::LookRotation({1, 0, 1});
    expectNear(look * Vector3::forward(), Vector3(1, 0, 1).normalized());
    Quaternion step = Quaternion::RotateTowards(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 30);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), step), 30.0f, 0.01f);
    // The target is only 20 degrees away, less than the 30 allowed, so the step must stop on it
    // and not overshoot.
    Quaternion done = Quaternion::RotateTowards(Quaternion::identity(), Quaternion::Euler(0, 20, 0), 30);
    EXPECT_NEAR(Quaternion::Angle(done, Quaternion::Euler(0, 20, 0)), 0.0f, 0.01f);
    Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(half.eulerAngles().y, 45.0f, 0.01f);
    expectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
}

TEST(Math, roundToIntRoundsHalvesToEvenAndLerpClamps) {
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -1.5 gives -2.
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {3.5f, 4},  {-0.5f, 0},
                                           {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
    for (auto [in, out] : cases) EXPECT_EQ(Mathf::RoundToInt(in), out) << in;
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0);
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-3), -1);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Math, randomRangesHonourBoundsAndSeedRepeats) {
    Random::InitState(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is excluded for integers, so only 0, 1 and 2 may come; the float range
        // below may reach its upper bound.
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawHigh |= v == 2;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    // In 2000 draws from three values, missing either end by chance is practically impossible.
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(99);
    int a = Random::Range(0, 1000000);
    // Seeding again restarts the sequence, so the first draw must repeat.
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

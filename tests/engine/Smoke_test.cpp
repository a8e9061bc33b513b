/*
 * Checks that a bare engine starts, finds a created object by name and counts its frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/testing/TestEngine.h"

TEST(Smoke, engineRuns) {
    engine::testing::TestEngine t;
    auto* go = engine::GameObject::Create("a");
    EXPECT_EQ(engine::GameObject::Find("a"), go);
    t.step(3);
    EXPECT_EQ(engine::Time::frameCount, 3u);
}

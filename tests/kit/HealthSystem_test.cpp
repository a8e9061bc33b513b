// The health component: clamped subtraction, one "Death" at 0, and the class-level notification
// with (fraction, fighter) once at start and after every change.
#include "kit/HealthSystem.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/testing/TestEngine.h"

namespace {

struct DeathCounter : engine::MonoBehaviour {
    int deaths = 0;
    void Awake() override {
        OnMessage("Death", [this](const engine::MessageArg&) { ++deaths; });
    }
};

struct HealthFixture : ::testing::Test {
    engine::testing::TestEngine te;
    engine::GameObject* fighter = nullptr;
    kit::HealthSystem* health = nullptr;
    DeathCounter* counter = nullptr;
    std::vector<std::pair<float, engine::GameObject*>> notes;
    int listener = 0;

    void SetUp() override {
        listener = kit::HealthSystem::onHealthChange.AddListener(
            [this](float fraction, engine::GameObject* go) { notes.emplace_back(fraction, go); });
        fighter = engine::GameObject::Create("Fighter");
        counter = fighter->AddComponent<DeathCounter>();
        health = fighter->AddComponent<kit::HealthSystem>();
        health->MaxHp = 100;
        te.step();  // Start
    }
    void TearDown() override { kit::HealthSystem::onHealthChange.RemoveListener(listener); }
};

TEST_F(HealthFixture, Start_notifiesFullHealthOnce) {
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_FLOAT_EQ(notes[0].first, 1.0f);
    EXPECT_EQ(notes[0].second, fighter);
    te.step(3);
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(HealthFixture, SubstractHealth_clampsAndNotifiesEachChange_table) {
    struct Step {
        int damage;
        int expectHp;
    };
    // A heal beyond the maximum and a blow beyond 0 both stop at the bound.
    const Step steps[] = {{30, 70}, {-50, 100}, {25, 75}, {0, 75}, {200, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.damage);
        size_t before = notes.size();
        health->SubstractHealth(s.damage);
        EXPECT_EQ(health->CurrentHp, s.expectHp);
        ASSERT_EQ(notes.size(), before + 1);
        EXPECT_FLOAT_EQ(notes.back().first, s.expectHp / 100.0f);
        EXPECT_EQ(notes.back().second, fighter);
    }
    EXPECT_EQ(counter->deaths, 1);
}

TEST_F(HealthFixture, ReachingZero_sendsDeathOnce_andAFallenFighterStaysDown) {
    health->SubstractHealth(60);
    EXPECT_EQ(counter->deaths, 0);
    health->SubstractHealth(40);
    EXPECT_EQ(counter->deaths, 1);
    size_t notesAtDeath = notes.size();
    // A late blow must neither kill again nor report a second fall to the round keeper.
    health->SubstractHealth(10);
    health->AddHealth(50);
    EXPECT_EQ(counter->deaths, 1);
    EXPECT_EQ(health->CurrentHp, 0);
    EXPECT_EQ(notes.size(), notesAtDeath);
}

TEST_F(HealthFixture, Invulnerable_takesNoDamageAndStaysQuiet) {
    health->invulnerable = true;
    health->SubstractHealth(500);
    EXPECT_EQ(health->CurrentHp, 100);
    EXPECT_EQ(counter->deaths, 0);
    EXPECT_EQ(notes.size(), 1u);
}

TEST(HealthSystem, HitPointsSetBeforeStart_areReportedAtStart) {
    // A fighter swapped in mid-fight carries its hit points over before its first frame.
    engine::testing::TestEngine te;
    std::vector<float> fractions;
    int id =
        kit::HealthSystem::onHealthChange.AddListener([&](float f, engine::GameObject*) { fractions.push_back(f); });
    auto* health = engine::GameObject::Create("Swapped")->AddComponent<kit::HealthSystem>();
    health->MaxHp = 80;
    health->CurrentHp = 20;
    te.step();
    kit::HealthSystem::onHealthChange.RemoveListener(id);
    ASSERT_EQ(fractions.size(), 1u);
    EXPECT_FLOAT_EQ(fractions[0], 0.25f);
}

}  // namespace

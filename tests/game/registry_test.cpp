// The opponent registry: tactics by position in the active list, the wave setting, setAgressive,
// entries of destroyed or inactive opponents, switching every AI off and on, the player's death.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "game/EnemyAI.h"
#include "game/EnemyManager.h"
#include "kit/EnemyWaveSystem.h"

namespace {

using game::EnemyAI;
using game::EnemyManager;
using game::ENEMYTACTIC;

// The registry's lists are static, so they outlive the fixture and the opponents in them. Tests
// fill enemyList through registerOpponents, call the manager and read the result back from the
// fields of each EnemyAI.
class Registry : public ::testing::Test {
protected:
    // ctest runs each test in its own process; this keeps a whole-binary run independent too.
    Registry() {
        EnemyManager::enemyList.clear();
        EnemyManager::activeEnemies.clear();
    }
    // Opponents registered as they do when they start; their AI stays switched off so that only
    // the registry touches their fields.
    std::vector<EnemyAI*> registerOpponents(int count) {
        // Appends to enemyList without clearing it. With an empty list beforehand, ais[i] is the
        // component of entry i, which the expectations by position rely on.
        std::vector<EnemyAI*> ais;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Opponent" + std::to_string(i));
            auto* ai = go->AddComponent<EnemyAI>();
            ai->SetEnabled(false);
            // Neither of the tactics the tests expect, so an opponent the manager skipped stands
            // out in the comparison.
            ai->enemyTactic = ENEMYTACTIC::STANDSTILL;
            EnemyManager::enemyList.emplace_back(go);
            ais.push_back(ai);
        }
        te.step(1);
        return ais;
    }
    static std::vector<ENEMYTACTIC> tactics(const std::vector<EnemyAI*>& ais) {
        std::vector<ENEMYTACTIC> out;
        for (auto* ai : ais) out.push_back(ai->enemyTactic);
        return out;
    }

    engine::testing::TestEngine te;
};

constexpr auto E = ENEMYTACTIC::ENGAGE;
constexpr auto M = ENEMYTACTIC::KEEPMEDIUMDISTANCE;

TEST_F(Registry, EnemyManager_SetEnemyTactics_engagesTheFirstMaxAttackers) {
    // Opponents engage in list order up to the limit and the rest keep a medium distance. The
    // limit comes from the wave component, or is 3 without one: four opponents then give E, E, E,
    // M.
    struct Case {
        const char* name;
        int opponents;
        int waveMaxAttackers;  // 0: no wave component
        std::vector<ENEMYTACTIC> expected;
    };
    const Case cases[] = {
        {"one opponent", 1, 0, {E}},
        {"four, no wave component", 4, 0, {E, E, E, M}},
        {"three, wave allows one", 3, 1, {E, M, M}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The entries of the previous case's destroyed opponents are still listed and would take
        // up the first places.
        EnemyManager::enemyList.clear();
        engine::GameObject* wave = nullptr;
        if (c.waveMaxAttackers > 0) {
            wave = engine::GameObject::Create("Waves");
            wave->AddComponent<kit::EnemyWaveSystem>()->MaxAttackers = c.waveMaxAttackers;
        }
        auto ais = registerOpponents(c.opponents);
        EnemyManager::SetEnemyTactics();
        EXPECT_EQ(tactics(ais), c.expected);
        EXPECT_EQ(EnemyManager::MaxEnemyAttacking(), c.waveMaxAttackers > 0 ? c.waveMaxAttackers : 3);
        for (auto* ai : ais) engine::Destroy(&ai->gameObject());
        // A wave component left behind would set the limit for the next case too.
        if (wave) engine::Destroy(wave);
        te.step(1);
    }
}

// Two opponents are below the limit of 3, so both engage at first; the M of the first one is the
// work of setAgressive alone.
TEST_F(Registry, EnemyManager_setAgressive_onTheSecond_makesTheFirstKeepItsDistance) {
    auto ais = registerOpponents(2);
    EnemyManager::SetEnemyTactics();
    EnemyManager::setAgressive(&ais[1]->gameObject());
    EXPECT_EQ(tactics(ais), (std::vector<ENEMYTACTIC>{M, E}));
}

TEST_F(Registry, EnemyManager_RemoveEnemyFromList_unregistersAndHandsOutTacticsAgain) {
    auto ais = registerOpponents(4);
    EnemyManager::SetEnemyTactics();
    ASSERT_EQ(tactics(ais), (std::vector<ENEMYTACTIC>{E, E, E, M}));
    // No call to SetEnemyTactics follows, so the removal itself has to hand out the tactics: three
    // remain, all within the limit of 3, and the former fourth changes from M to E.
    EnemyManager::RemoveEnemyFromList(&ais[0]->gameObject());
    EXPECT_EQ(EnemyManager::enemyList.size(), 3u);
    EXPECT_EQ(ais[3]->enemyTactic, E) << "the last one moved up into the engaging three";
}

// enemyList keeps all three entries, while activeEnemies shrinks to the one that still exists and
// is active.
TEST_F(Registry, EnemyManager_destroyedOrInactiveOpponent_staysListedButIsNeverReached) {
    auto ais = registerOpponents(3);
    // All flags start on, so after the switch-off a flag that is still true marks an opponent that
    // was not reached. From the destruction on, ais[0] must not be read.
    EnemyManager::EnableAllEnemyAIs();
    engine::Destroy(&ais[0]->gameObject());  // gone with a scene load, without dying
    ais[1]->gameObject().SetActive(false);
    te.step(1);

    EnemyManager::DisableAllEnemyAIs();
    EXPECT_EQ(EnemyManager::enemyList.size(), 3u);
    ASSERT_EQ(EnemyManager::activeEnemies.size(), 1u);
    EXPECT_EQ(EnemyManager::activeEnemies[0].get(), &ais[2]->gameObject());
    EXPECT_TRUE(ais[1]->enableAI) << "the inactive one was not switched off";
    EXPECT_FALSE(ais[2]->enableAI);

    EnemyManager::EnableAllEnemyAIs();
    EXPECT_TRUE(ais[2]->enableAI);
}

TEST_F(Registry, EnemyManager_disableThenEnable_leavesAnOpponentThatWentInactiveOff) {
    auto ais = registerOpponents(2);
    EnemyManager::DisableAllEnemyAIs();
    // It goes inactive after its AI was switched off, and no step runs before the next call, so
    // EnableAllEnemyAIs has to notice the change by itself.
    ais[0]->gameObject().SetActive(false);
    EnemyManager::EnableAllEnemyAIs();
    EXPECT_FALSE(ais[0]->enableAI);
    EXPECT_TRUE(ais[1]->enableAI);
}

TEST_F(Registry, EnemyManager_PlayerHasDied_stopsEveryAIAndEmptiesTheList) {
    EnemyManager::PlayerHasDied();  // nothing registered: nothing to do
    EXPECT_TRUE(EnemyManager::enemyList.empty());

    auto ais = registerOpponents(2);
    // Switched on first, so that the false flags below can only come from PlayerHasDied.
    EnemyManager::EnableAllEnemyAIs();
    EnemyManager::PlayerHasDied();
    EXPECT_TRUE(EnemyManager::enemyList.empty());
    EXPECT_FALSE(ais[0]->enableAI);
    EXPECT_FALSE(ais[1]->enableAI);
}

}  // namespace

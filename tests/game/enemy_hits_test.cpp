// What reaches the opponent: random blocks, plain hit reactions, the knock-down with its launch,
// floor time and stand-up, hits on the floor, and death (the AI stops, the opponent leaves the
// registry and the "Enemy" layer, and its object goes after the flicker).
#include "enemy_arena.h"
#include "engine/core/LayerMask.h"
#include "game/EnemyManager.h"

namespace {

using enemyarena::EnemyArena;
using engine::Vector3;
using game::UNITSTATE;

class EnemyHits : public EnemyArena {
protected:
    // The player stands beyond the opponent's sight, so the opponent never decides and the tests
    // see its reactions alone. (Without any player the AI would stand ready at every frame.)
    EnemyHits() : farPlayer(makePlayer({-12, 0, 0})) {}

    // An opponent that stands and waits, its registry entry made.
    game::EnemyAI* standingOpponent(const std::function<void(game::EnemyAI&)>& configure = {}) {
        game::EnemyAI* ai = makeOpponent({0, 0, 0}, configure);
        te.step(5);
        return ai;
    }

    game::PlayerFighter farPlayer;
};

TEST_F(EnemyHits, EnemyActions_defendChance_blocksAboutThatShareUnlessTheAttackOverridesDefence) {
    struct Case {
        bool defenceOverride;
        int minBlocked, maxBlocked;
    };
    const int kHits = 400;
    for (const Case& c : {Case{false, 90, 150}, Case{true, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "DefenceOverride " << c.defenceOverride);
        game::EnemyAI* ai = standingOpponent([](game::EnemyAI& e) {
            e.defendChance = 30.0f;
            e.GetComponent<kit::HealthSystem>()->MaxHp = 100000;
        });
        int blocked = 0;
        for (int i = 0; i < kHits; ++i) {
            ai->SetState(UNITSTATE::IDLE);
            int before = hp(ai);
            auto d = hitFrom({-1, 0, 0}, 1);
            d->DefenceOverride = c.defenceOverride;
            ai->Hit(d);
            bool wasBlocked = ai->enemyState == UNITSTATE::DEFEND;
            EXPECT_EQ(hp(ai), wasBlocked ? before : before - 1);
            blocked += wasBlocked ? 1 : 0;
        }
        EXPECT_GE(blocked, c.minBlocked);
        EXPECT_LE(blocked, c.maxBlocked);
        engine::Destroy(&ai->gameObject());
        te.step(1);
    }
}

TEST_F(EnemyHits, EnemyActions_plainHit_reactsTurnsToTheAttackerAndRecovers) {
    game::EnemyAI* ai = standingOpponent();
    ai->Hit(hitFrom({-1, 0, 0}));
    EXPECT_EQ(ai->enemyState, UNITSTATE::HIT);
    EXPECT_EQ(hp(ai), 90);
    EXPECT_EQ(ai->currentDirection, game::DIRECTION::Right);
    // Facing Right (-1), the opponent looks along world -z.
    EXPECT_NEAR(ai->transform().forward().z, -1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ai->lastAttackTime, engine::Time::time);
    EXPECT_TRUE(runUntilState(ai, UNITSTATE::IDLE, 1.0));
    EXPECT_NEAR(engine::Time::time - ai->lastAttackTime, ai->hitRecoveryTime, 0.02f);
}

TEST_F(EnemyHits, EnemyActions_knockDown_launchesAwayLandsLiesAndStandsUp) {
    game::EnemyAI* ai = standingOpponent([](game::EnemyAI& e) { e.KnockdownTimeout = 0.6f; });
    float startX = ai->transform().position().x;
    auto d = hitFrom({-1, 0, 0});
    d->knockDown = true;
    ai->Hit(d);
    EXPECT_EQ(ai->enemyState, UNITSTATE::KNOCKDOWN);
    watch(ai, 5.0);

    std::vector<UNITSTATE> order;
    for (const auto& e : states.entries) order.push_back(e.state);
    EXPECT_EQ(order, (std::vector<UNITSTATE>{UNITSTATE::KNOCKDOWN, UNITSTATE::KNOCKDOWNGROUNDED, UNITSTATE::STANDUP,
                                             UNITSTATE::IDLE}));
    // The attacker stood on the -x side: the opponent flies towards +x.
    EXPECT_GT(ai->transform().position().x - startX, 0.5f);
    float landed = states.timesOf(UNITSTATE::KNOCKDOWNGROUNDED).at(0);
    float up = states.timesOf(UNITSTATE::STANDUP).at(0);
    float ready = states.timesOf(UNITSTATE::IDLE).at(0);
    // Half a second of slide, then the floor time; then the stand-up.
    EXPECT_NEAR(up - landed, 0.5f + 0.6f, 0.05f);
    EXPECT_NEAR(ready - up, ai->standUpTime, 0.03f);
}

TEST_F(EnemyHits, EnemyActions_onTheFloor_onlyGroundAttacksLandAndItGetsUpAgain) {
    game::EnemyAI* ai = standingOpponent([](game::EnemyAI& e) { e.KnockdownTimeout = 0.6f; });
    auto knock = hitFrom({-1, 0, 0});
    knock->knockDown = true;
    ai->Hit(knock);
    ASSERT_TRUE(runUntilState(ai, UNITSTATE::KNOCKDOWNGROUNDED, 3.0));
    int down = hp(ai);

    ai->Hit(hitFrom({-1, 0, 0}));
    EXPECT_EQ(ai->enemyState, UNITSTATE::KNOCKDOWNGROUNDED);
    EXPECT_EQ(hp(ai), down);

    auto groundPunch = hitFrom({-1, 0, 0});
    groundPunch->isGroundAttack = true;
    ai->Hit(groundPunch);
    float hitAt = engine::Time::time;
    EXPECT_EQ(ai->enemyState, UNITSTATE::GROUNDHIT);
    EXPECT_EQ(hp(ai), down - 10);
    ASSERT_TRUE(runUntilState(ai, UNITSTATE::IDLE, 4.0));
    EXPECT_NEAR(engine::Time::time - hitAt, 0.6f + ai->standUpTime, 0.04f);
}

TEST_F(EnemyHits, EnemyAI_killingBlow_runsTheDeathAndTheAIStaysDown) {
    struct Case {
        bool floored;
        bool groundHitRoutine;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "floored " << c.floored);
        game::EnemyManager::enemyList.clear();
        game::EnemyAI* ai = standingOpponent([](game::EnemyAI& e) {
            e.GetComponent<kit::HealthSystem>()->MaxHp = 10;
            e.KnockdownTimeout = 5.0f;
        });
        engine::Ref<engine::GameObject> body = &ai->gameObject();
        std::vector<engine::GameObject*> destroyed;
        int listener =
            game::EnemyActions::OnUnitDestroy.AddListener([&](engine::GameObject* g) { destroyed.push_back(g); });
        if (c.floored) {
            auto knock = hitFrom({-1, 0, 0}, 0);
            knock->knockDown = true;
            ai->Hit(knock);
            ASSERT_TRUE(runUntilState(ai, UNITSTATE::KNOCKDOWNGROUNDED, 3.0));
        }
        auto last = hitFrom({-1, 0, 0}, 10);
        last->isGroundAttack = c.floored;
        ai->Hit(last);

        EXPECT_EQ(ai->enemyState, UNITSTATE::DEATH);
        EXPECT_TRUE(ai->isDead);
        EXPECT_FALSE(ai->enableAI);
        EXPECT_EQ(ai->gameObject().layer, engine::LayerMask::NameToLayer("Default"));
        EXPECT_TRUE(game::EnemyManager::enemyList.empty());
        EXPECT_EQ(destroyed, std::vector<engine::GameObject*>{&ai->gameObject()});
        EXPECT_EQ(ai->IsRunningCoroutine("GroundHit"), c.groundHitRoutine);

        // Death is final, and the fallen opponent stays on the mat until the next round's load.
        te.advance(4.5);
        ASSERT_TRUE(body);
        EXPECT_EQ(ai->enemyState, UNITSTATE::DEATH);
        game::EnemyActions::OnUnitDestroy.RemoveListener(listener);
    }
}

}  // namespace

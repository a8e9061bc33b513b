// The opponent's decisions: how it sorts the player's distance into ranges, how it walks or keeps
// its distance by tactic, the attack interval and list order, the aimed gun attack, no attacks on
// a jumping player, and the AI standing down when the player dies.
#include <algorithm>
#include <cmath>

#include "enemy_arena.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/EnemyManager.h"
#include "game/My_PlayerMovement.h"

namespace {

using enemyarena::EnemyArena;
using engine::Vector3;
using game::ENEMYTACTIC;
using game::RANGE;
using game::UNITSTATE;

class EnemyDecisions : public EnemyArena {};

// Calls the range function directly, without running frames, so neither fighter moves by itself.
// The diagonal cases show that depth counts: {1.2, 0, 0.9} is 1.5 away and still in attack range,
// while {1.2, 0, 1.2} is about 1.7 away and only close.
TEST_F(EnemyDecisions, EnemyActions_GetDistanceToTarget_sortsThePlayersDistanceIntoRanges) {
    struct Case {
        Vector3 player;
        RANGE expected;
    };
    const Case cases[] = {
        {{5.0f, 0, 0}, RANGE::FARRANGE},       {{4.5f, 0, 0}, RANGE::FARRANGE},      {{4.0f, 0, 0}, RANGE::MIDRANGE},
        {{-4.0f, 0, 0}, RANGE::MIDRANGE},      {{2.5f, 0, 0}, RANGE::CLOSERANGE},    {{1.2f, 0, 0}, RANGE::ATTACKRANGE},
        {{1.2f, 0, 0.9f}, RANGE::ATTACKRANGE}, {{1.2f, 0, 1.2f}, RANGE::CLOSERANGE}, {{3.2f, 0, 3.2f}, RANGE::FARRANGE},
    };
    game::EnemyAI* ai = makeOpponent({0, 0, 0});
    auto player = makePlayer({5, 0, 0});
    ai->target = player.root;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player at " << c.player);
        player.root->transform().SetPosition(c.player);
        EXPECT_EQ(ai->GetDistanceToTarget(), c.expected);
        EXPECT_NEAR(ai->distance, c.player.magnitude(), 1e-4f);
    }
    // With no target the function must not read a position; it answers with the farthest range.
    ai->target = nullptr;
    EXPECT_EQ(ai->GetDistanceToTarget(), RANGE::FARRANGE);
}

// Each opponent gets four seconds to settle, and its final distance must fall between minEnd and
// maxEnd. At medium distance it comes in from 6 until just under 3, or backs off from 1.6 until
// just over 2. Standing still has equal bounds, so only the 1e-3 slack is left.
TEST_F(EnemyDecisions, EnemyAI_tactics_walkUpOrKeepTheirDistance) {
    struct Case {
        ENEMYTACTIC tactic;
        float start;  // x distance from the player
        float minEnd, maxEnd;
    };
    const Case cases[] = {
        {ENEMYTACTIC::ENGAGE, 4.0f, 0.6f, 1.4f},              // walks into attack range
        {ENEMYTACTIC::KEEPMEDIUMDISTANCE, 6.0f, 2.8f, 3.0f},  // stops once under 3
        {ENEMYTACTIC::KEEPMEDIUMDISTANCE, 1.6f, 2.0f, 2.2f},  // backs off past the dead band
        {ENEMYTACTIC::STANDSTILL, 4.0f, 4.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tactic " << static_cast<int>(c.tactic) << " from " << c.start);
        auto player = makePlayer({0, 0, 0});
        // The tactic is set by the configure callback, which runs inside the arena's construction
        // scope and so before the opponent wakes.
        game::EnemyAI* ai = makeOpponent({c.start, 0, 0}, [&](game::EnemyAI& e) { e.enemyTactic = c.tactic; });
        te.advance(4.0);
        // The difference keeps its sign, so an opponent that walked through the player to the
        // other side would fail the lower bound.
        float dx = ai->transform().position().x - player.root->transform().position().x;
        EXPECT_GE(dx, c.minEnd - 1e-3f);
        EXPECT_LE(dx, c.maxEnd + 1e-3f);
        EXPECT_NEAR(ai->transform().position().z, 0.0f, 0.05f);
        engine::Destroy(player.root);
        engine::Destroy(&ai->gameObject());
        // Gives the destroyed fighters time to leave the scene before the next case builds new
        // ones at the same place.
        te.step(2);
        // A destroyed opponent stays registered and would spread the next one in depth.
        game::EnemyManager::enemyList.clear();
    }
}

// Attack starts are found by comparing the state before and after each single frame. The loop
// steps the engine itself instead of using watch, because it must read lastAttack on the very
// frame an attack begins.
TEST_F(EnemyDecisions, EnemyAI_inAttackRange_attacksInListOrderOncePerInterval) {
    makePlayer({0, 0, 0});
    // Three moves with different names and durations let the test tell them apart both by order
    // and by length.
    game::EnemyAI* ai = makeOpponent({1.2f, 0, 0}, [](game::EnemyAI& e) {
        e.AttackList = {enemyarena::attack("Punch1", 0.3f), enemyarena::attack("Kick1", 0.5f),
                        enemyarena::attack("Punch2", 0.7f)};
    });
    std::vector<std::string> played;
    std::vector<float> readyAfter;
    float attackStart = -1.0f;
    double end = engine::Time::unscaledTimeD + 6.5;
    while (engine::Time::unscaledTimeD < end) {
        UNITSTATE before = ai->enemyState;
        te.step(1);
        if (before != UNITSTATE::ATTACK && ai->enemyState == UNITSTATE::ATTACK) {
            played.push_back(ai->lastAttack->animTrigger);
            attackStart = engine::Time::time;
            // Only attack starts are put in the log here, so timesOf(ATTACK) later yields one time
            // for each attack.
            states.entries.push_back({engine::Time::time, UNITSTATE::ATTACK});
        }
        if (before == UNITSTATE::ATTACK && ai->enemyState == UNITSTATE::IDLE)
            readyAfter.push_back(engine::Time::time - attackStart);
    }
    // The comparison below takes begin() + 5, which is valid only with at least five elements.
    ASSERT_GE(played.size(), 5u);
    EXPECT_EQ((std::vector<std::string>{played.begin(), played.begin() + 5}),
              (std::vector<std::string>{"Punch1", "Kick1", "Punch2", "Punch1", "Kick1"}));
    // Each move lasts its own duration, then the opponent idles until the interval has passed.
    const float durations[] = {0.3f, 0.5f, 0.7f};
    for (std::size_t i = 0; i < 3 && i < readyAfter.size(); ++i) EXPECT_NEAR(readyAfter[i], durations[i], 0.025f);
    auto starts = states.timesOf(UNITSTATE::ATTACK);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        float gap = starts[i] - starts[i - 1];
        // The gap is measured from start to start, so a 0.3 s move and a 0.7 s move must give the
        // same spacing. The next attack begins on a frame just after the interval has run out, and
        // the 0.04 s allows for that rounding to frames.
        EXPECT_GT(gap, ai->attackInterval);
        EXPECT_LT(gap, ai->attackInterval + 0.04f);
    }
}

TEST_F(EnemyDecisions, EnemyAI_playerJumping_startsNoAttackWhileTheIntervalRunsOn) {
    auto player = makePlayer({0, 0, 0});
    game::EnemyAI* ai = makeOpponent({1.2f, 0, 0});
    te.step(2);
    // The flag is set by hand and the player stays on the ground, so distance and range are
    // unchanged and the jump flag alone holds the attack back.
    player.movement->jumpInProgress = true;
    watch(ai, 3.0);
    EXPECT_FALSE(states.saw(UNITSTATE::ATTACK));
    player.movement->jumpInProgress = false;
    // The interval ran out long ago: the attack follows at once.
    te.step(2);
    EXPECT_EQ(ai->enemyState, UNITSTATE::ATTACK);
}

TEST_F(EnemyDecisions, EnemyAI_gunAttack_aimsThenFiresAfterOneAndAHalfSeconds) {
    auto* bullet = engine::GameObject::Create("BulletFire");
    auto* source = bullet->AddComponent<engine::AudioSource>();
    // The source must stay silent on waking, or the count of "Gunshot" below would include a sound
    // that is not the shot.
    source->playOnAwake = false;
    source->clip = std::make_shared<engine::AudioClip>();
    source->clip->name = "Gunshot";
    source->clip->length = 0.4f;

    makePlayer({0, 0, 0});
    game::EnemyAI* ai =
        makeOpponent({1.2f, 0, 0}, [](game::EnemyAI& e) { e.AttackList = {enemyarena::attack("FireGun", 0.6f)}; });
    ASSERT_TRUE(runUntilState(ai, UNITSTATE::ATTACK, 3.0));
    float aimStart = engine::Time::time;
    // While aiming, the opponent is already in the ATTACK state but has no lastAttack yet. The
    // move is recorded when the shot is fired, as the checks after the wait show.
    EXPECT_EQ(ai->lastAttack, nullptr);
    EXPECT_TRUE(runUntil([&] { return engine::Debug::Contains("fire"); }, 2.0));
    // The time is taken from the frame that entered ATTACK, so the wait before the attack does not
    // count. The 0.03 s covers the rounding to frames.
    EXPECT_NEAR(engine::Time::time - aimStart, 1.5f, 0.03f);
    EXPECT_TRUE(engine::Debug::Contains("gunhereFireGun"));
    EXPECT_EQ(engine::AudioJournal::CountOf("Gunshot"), 1);
    ASSERT_NE(ai->lastAttack, nullptr);
    EXPECT_EQ(ai->lastAttack->animTrigger, "FireGun");
    // The opponent enters itself as the inflictor, which tells the receiver of the hit where it
    // came from.
    EXPECT_EQ(ai->lastAttack->inflictor.get(), &ai->gameObject());
}

TEST_F(EnemyDecisions, EnemyAI_afterThePlayersDeath_endsTheAttackUnderWayThenStandsIdle) {
    auto player = makePlayer({0, 0, 0});
    game::EnemyAI* ai = makeOpponent({1.2f, 0, 0});
    ASSERT_TRUE(runUntilState(ai, UNITSTATE::ATTACK, 3.0));
    // Far more damage than the player has hit points. The checks that follow come before any frame
    // is run, so the AI has to stand down within this call.
    player.root->GetComponent<kit::HealthSystem>()->SubstractHealth(1000);
    EXPECT_TRUE(engine::Debug::Contains("ded"));
    EXPECT_FALSE(ai->enableAI);
    EXPECT_TRUE(game::EnemyManager::enemyList.empty());
    te.step(1);
    // Drops earlier entries so that the log starts after the death. Its first entry can still be
    // the attack under way, which is why the search below begins at the first IDLE.
    states.entries.clear();
    watch(ai, 4.0);
    // The attack under way runs to its Ready; after that no new one starts.
    auto firstIdle = std::find_if(states.entries.begin(), states.entries.end(),
                                  [](const auto& e) { return e.state == UNITSTATE::IDLE; });
    // Without an IDLE entry the range below would be empty and none_of would pass without checking
    // anything.
    ASSERT_NE(firstIdle, states.entries.end());
    EXPECT_TRUE(
        std::none_of(firstIdle, states.entries.end(), [](const auto& e) { return e.state == UNITSTATE::ATTACK; }));
    EXPECT_EQ(ai->enemyState, UNITSTATE::IDLE);
}

}  // namespace

// The player's attacks on the headless engine: the punch chain with hits and misses, the chain
// window, the jump kick, ground attacks on a floored opponent and the defence stance.
#include "FightFixture.h"
#include "game/EnemyAI.h"
#include "game/EnemyManager.h"

namespace {

using engine::KeyCode;
using engine::Vector3;
using fightfixture::DummyTarget;
using fightfixture::FightFixture;
using game::UNITSTATE;

class PlayerCombat : public FightFixture {
protected:
    // Steps `seconds` and notes each move that starts, as its index in the punch chain.
    void record(const game::PlayerFighter& f, double seconds, std::vector<int>& played) {
        double end = engine::Time::unscaledTimeD + seconds;
        while (engine::Time::unscaledTimeD + 1e-9 < end) {
            te.step(1);
            noteMove(f, played);
        }
    }
    void press(const game::PlayerFighter& f, KeyCode key, std::vector<int>& played) {
        tap(key);
        noteMove(f, played);
    }
    void noteMove(const game::PlayerFighter& f, std::vector<int>& played) {
        // Every move start stamps a later lastAttackTime (a missed move's Ready resets it to 0).
        const auto& combat = *f.combat;
        if (combat.lastAttackTime <= seenAt_) return;
        seenAt_ = combat.lastAttackTime;
        auto& chain = combat.PunchCombo;
        auto it = std::find(chain.begin(), chain.end(), combat.lastAttack);
        if (it != chain.end()) played.push_back(static_cast<int>(it - chain.begin()));
    }
    float seenAt_ = 0.0f;
};

// Presses during each move, 0.3 s into it; moves last 0.5 s and land their hit at 0.2 s.
TEST_F(PlayerCombat, My_PlayerCombat_punchChain_playsBackToBackOnlyWhileItHits) {
    struct Case {
        const char* name;
        bool targetInReach;
        std::vector<int> played;
        std::size_t hits;
    };
    const Case cases[] = {
        // The fourth press during the last move is not queued.
        {"every move hits", true, {0, 1, 2}, 3},
        // Move 0 misses: the queued follow-up is dropped, the window closes, and the next
        // press starts again at move 0.
        {"first move misses", false, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seenAt_ = 0.0f;
        auto f = makePlayer({0, 0, 0});
        DummyTarget* target = c.targetInReach ? makeTarget({1.0f, 0, 0}) : nullptr;
        te.step(5);
        face(1);
        te.advance(1.0);
        std::vector<int> played;
        for (int i = 0; i < 4; ++i) {
            press(f, KeyCode::J, played);
            record(f, 0.32, played);
        }
        record(f, 1.0, played);
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(stateOf(f), UNITSTATE::IDLE);
        if (target) {
            EXPECT_EQ(target->hits.size(), c.hits);
            for (auto& h : target->hits) EXPECT_EQ(h.attack->inflictor.get(), f.root);
            engine::Destroy(&target->gameObject());
        }
        engine::Destroy(f.root);
        te.step(1);
    }
}

TEST_F(PlayerCombat, My_PlayerCombat_pressAfterAMove_continuesTheChainOnlyInsideTheWindow) {
    auto f = makePlayer({0, 0, 0});
    makeTarget({1.0f, 0, 0});
    te.step(5);
    face(1);
    std::vector<int> played;
    press(f, KeyCode::J, played);
    record(f, 0.7, played);  // move over (0.5 s), window open until 1.0 s
    ASSERT_EQ(stateOf(f), UNITSTATE::IDLE);
    press(f, KeyCode::J, played);
    record(f, 2.0, played);  // this move's window has closed
    press(f, KeyCode::J, played);
    record(f, 0.1, played);
    EXPECT_EQ(played, (std::vector<int>{0, 1, 0}));
}

TEST_F(PlayerCombat, My_PlayerCombat_jumpKick_hitsEachTargetInReachOnce) {
    auto f = makePlayer({0, 0, 0});
    DummyTarget* nearTarget = makeTarget({0.8f, 0, 0}, "Near");
    DummyTarget* farTarget = makeTarget({1.25f, 0, 0}, "Far");
    DummyTarget* outOfReach = makeTarget({3.0f, 0, 0}, "OutOfReach");
    te.step(5);
    face(1);
    tap(KeyCode::Space);
    te.advance(0.15);
    tap(KeyCode::K);  // a kick in the air is the jump kick
    EXPECT_EQ(stateOf(f), UNITSTATE::JUMPKICK);
    ASSERT_TRUE(runUntil([&] { return stateOf(f) == UNITSTATE::LAND; }, 3.0));
    te.advance(0.5);
    EXPECT_EQ(nearTarget->hits.size(), 1u);
    EXPECT_EQ(farTarget->hits.size(), 1u);
    EXPECT_TRUE(outOfReach->hits.empty());
    EXPECT_EQ(nearTarget->hits[0].attack, f.combat->JumpKickData);
}

TEST_F(PlayerCombat, My_PlayerCombat_attackNextToAFlooredOpponent_isTheGroundAttack) {
    struct Case {
        const char* name;
        UNITSTATE opponentState;
        float opponentX;  // the fighter faces +x
        KeyCode key;
        UNITSTATE expected;
    };
    const Case cases[] = {
        {"punch, floored, in front", UNITSTATE::KNOCKDOWNGROUNDED, 1.0f, KeyCode::J, UNITSTATE::GROUNDPUNCH},
        {"kick, floored, in front", UNITSTATE::KNOCKDOWNGROUNDED, 1.0f, KeyCode::K, UNITSTATE::GROUNDKICK},
        {"standing opponent", UNITSTATE::IDLE, 1.0f, KeyCode::J, UNITSTATE::PUNCH},
        {"floored behind", UNITSTATE::KNOCKDOWNGROUNDED, -1.0f, KeyCode::J, UNITSTATE::PUNCH},
        {"floored out of reach", UNITSTATE::KNOCKDOWNGROUNDED, 2.0f, KeyCode::J, UNITSTATE::PUNCH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = makePlayer({0, 0, 0});
        // No collider: only the registry and the position matter here.
        engine::GameObject* opponent = engine::GameObject::Create("Opponent");
        opponent->transform().SetPosition({c.opponentX, 0, 0});
        auto* ai = opponent->AddComponent<game::EnemyAI>();
        ai->SetEnabled(false);
        ai->enemyState = c.opponentState;
        game::EnemyManager::enemyList = {opponent};
        game::EnemyManager::getActiveEnemies();
        te.step(5);
        face(1);
        tap(c.key);
        EXPECT_EQ(stateOf(f), c.expected);
        engine::Destroy(opponent);
        engine::Destroy(f.root);
        te.advance(1.0);
    }
}

TEST_F(PlayerCombat, My_PlayerCombat_holdingDefendWhileWalking_stopsAndTurnsByBodyOrInput) {
    struct Case {
        bool canTurnWhileDefending;
        int direction;
        float forwardZ;
    };
    // The body faces +x (yaw 180); the stick then points to -x while defending.
    const Case cases[] = {{false, 1, -1.0f}, {true, -1, +1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.canTurnWhileDefending ? "turns with the input" : "keeps the body's facing");
        auto f = makePlayer({0, 0, 0},
                            [&](game::PlayerFighter& p) { p.combat->canTurnWhileDefending = c.canTurnWhileDefending; });
        te.step(5);
        face(1);
        stick(-1);  // walking towards +x
        te.advance(0.3);
        engine::Input::InjectKeyDown(KeyCode::L);
        te.step(2);
        stick(+1);
        te.advance(0.3);
        EXPECT_EQ(stateOf(f), UNITSTATE::DEFEND);
        EXPECT_NEAR(f.root->GetComponent<engine::Rigidbody>()->velocity().x, 0.0f, 1e-3f);
        EXPECT_EQ(f.combat->currentDirection, c.direction);
        EXPECT_NEAR(f.root->transform().forward().z, c.forwardZ, 0.01f);

        engine::Input::InjectKeyUp(KeyCode::L);
        stick(0);
        te.step(2);
        EXPECT_EQ(stateOf(f), UNITSTATE::IDLE);
        engine::Destroy(f.root);
        te.step(1);
    }
}

}  // namespace

namespace {

TEST_F(PlayerCombat, My_PlayerCombat_pressesWhilePaused_changeNothingAndCountAgainOnResume) {
    auto f = makePlayer({0, 0, 0});
    te.step(5);
    engine::Time::timeScale = 0.0f;
    for (KeyCode key : {KeyCode::J, KeyCode::K, KeyCode::Space}) tap(key);
    stick(1.0f);
    te.step(3);
    EXPECT_EQ(stateOf(f), UNITSTATE::IDLE);
    EXPECT_EQ(f.combat->lastAttack, nullptr);
    EXPECT_FALSE(f.combat->IsInvoking("Ready")) << "no delayed call queued under the pause";
    EXPECT_FALSE(f.movement->jumpInProgress);

    stick(0.0f);
    engine::Time::timeScale = 1.0f;
    tap(KeyCode::J);
    EXPECT_EQ(stateOf(f), UNITSTATE::PUNCH);
    EXPECT_TRUE(f.combat->IsInvoking("Ready"));
}

}  // namespace

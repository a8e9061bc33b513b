// What reaches the player's fighter: the hit threshold, the hit series that knocks it down, the
// knock-down's launch and stand-up, blocks from the front and behind, the killing blow and death.
#include "FightFixture.h"
#include "engine/core/Debug.h"
#include "game/EnemyAI.h"
#include "game/EnemyManager.h"
#include "kit/KitResources.h"
#include "kit/UIManager.h"

namespace {

using engine::KeyCode;
using engine::Vector3;
using fightfixture::FightFixture;
using game::UNITSTATE;

// Blows are given by calling combat->Hit directly with a damage object, so no opponent has to
// swing. The attacker is a bare object that serves as the inflictor; it starts at x = +1, in front
// of the fighter that readyFighter turns towards +x.
class PlayerHits : public FightFixture {
protected:
    PlayerHits() {
        attacker = engine::GameObject::Create("Attacker");
        attacker->transform().SetPosition({1.0f, 0, 0});
    }
    // With the default of 10 damage the fighter's 100 HP doubles as a hit counter: 90 after one
    // counted hit, 70 after three.
    std::shared_ptr<game::DamageObject> attack(int damage = 10) {
        auto d = fightfixture::move("Punch1", damage);
        d->inflictor = attacker;
        return d;
    }
    int hp(const game::PlayerFighter& f) { return f.root->GetComponent<kit::HealthSystem>()->CurrentHp; }
    // A fighter facing +x, towards the attacker.
    game::PlayerFighter readyFighter(const std::function<void(game::PlayerFighter&)>& configure = {}) {
        auto f = makePlayer({0, 0, 0}, configure);
        te.step(5);
        face(1);
        return f;
    }

    // Made once per test and shared by every case in a loop, so a case that needs it elsewhere has
    // to place it itself.
    engine::GameObject* attacker = nullptr;
};

// The two gaps bracket the threshold: 0.1 s after the first hit the second costs nothing (100 to
// 90), while at 0.3 s both count (100 to 80). A threshold tuned outside that range fails one of
// the cases.
TEST_F(PlayerHits, My_PlayerCombat_hitsInsideTheThreshold_areIgnored) {
    struct Case {
        double gap;
        int hpAfterTwo;
    };
    for (const Case& c : {Case{0.1, 90}, Case{0.3, 80}}) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap);
        auto f = readyFighter();
        f.combat->Hit(attack());
        te.advance(c.gap);
        f.combat->Hit(attack());
        EXPECT_EQ(hp(f), c.hpAfterTwo);
        engine::Destroy(f.root);
        te.advance(3.0);
    }
}

// The gaps of 0.5 s are long enough to pass the hit threshold and short enough to stay in one
// series, which a gap of about two seconds would end.
TEST_F(PlayerHits, My_PlayerCombat_thirdHitInASeries_knocksDownAwayFromTheAttackerAndStandsUp) {
    auto f = readyFighter();
    f.combat->Hit(attack());
    EXPECT_EQ(stateOf(f), UNITSTATE::HIT);
    te.advance(0.5);
    f.combat->Hit(attack());
    EXPECT_EQ(stateOf(f), UNITSTATE::HIT);
    te.advance(0.5);
    f.combat->Hit(attack());
    EXPECT_EQ(stateOf(f), UNITSTATE::KNOCKDOWN);
    // The knock-down itself clears the counter, so the next series starts from nothing.
    EXPECT_EQ(f.combat->hitKnockDownCount, 0);

    te.advance(0.3);
    EXPECT_GT(f.root->transform().position().y, 0.2f) << "launched";
    EXPECT_LT(f.root->transform().position().x, -0.3f) << "away from the attacker at +x";
    // This blow comes 0.3 s after the last one, a gap that counts for a standing fighter, so HP
    // staying at 70 is due to the knock-down and not to the threshold.
    f.combat->Hit(attack());
    EXPECT_EQ(hp(f), 70) << "hits during the knock-down are ignored";

    // STANDUP is passed through on the way to IDLE, so it is latched while stepping; a check after
    // the run would only see IDLE.
    bool stoodUp = false;
    ASSERT_TRUE(runUntil(
        [&] {
            stoodUp = stoodUp || stateOf(f) == UNITSTATE::STANDUP;
            return stateOf(f) == UNITSTATE::IDLE;
        },
        4.0));
    EXPECT_TRUE(stoodUp);
    EXPECT_NEAR(f.root->transform().position().y, 0.0f, 0.1f);
}

TEST_F(PlayerHits, My_PlayerCombat_gapOfTwoSeconds_startsANewSeries) {
    auto f = readyFighter();
    f.combat->Hit(attack());
    te.advance(0.5);
    f.combat->Hit(attack());
    // The count stands at 2 here. Without the pause the next hit would be the third and knock the
    // fighter down; after 2.1 s it is the first of a new series, so the count reads 1.
    te.advance(2.1);
    f.combat->Hit(attack());
    EXPECT_EQ(stateOf(f), UNITSTATE::HIT);
    EXPECT_EQ(f.combat->hitKnockDownCount, 1);
}

// In the air a single hit is enough, where a fighter on the ground goes down on the third.
TEST_F(PlayerHits, My_PlayerCombat_hitWhileJumping_knocksDown) {
    auto f = readyFighter();
    tap(KeyCode::Space);
    te.advance(0.2);
    f.combat->Hit(attack());
    EXPECT_EQ(stateOf(f), UNITSTATE::KNOCKDOWN);
}

TEST_F(PlayerHits, My_PlayerCombat_hitWhileDefending_isBlockedOnlyFromTheFrontUnlessOverridden) {
    // A blocked hit leaves 100 HP and the DEFEND state; one that gets through leaves 90 HP and
    // HIT.
    struct Case {
        const char* name;
        float attackerX;  // the fighter faces +x
        bool defenceOverride;
        bool blockAttacksFromBehind;
        bool blocked;
    };
    const Case cases[] = {
        {"from the front", 1.0f, false, false, true},
        {"from behind", -1.0f, false, false, false},
        {"from the front, DefenceOverride", 1.0f, true, false, false},
        {"from behind, blockAttacksFromBehind", -1.0f, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f =
            readyFighter([&](game::PlayerFighter& p) { p.combat->blockAttacksFromBehind = c.blockAttacksFromBehind; });
        // The key is held, not tapped, because the stance has to last through the hit and the push
        // that follows.
        engine::Input::InjectKeyDown(KeyCode::L);
        te.step(3);
        ASSERT_EQ(stateOf(f), UNITSTATE::DEFEND);
        attacker->transform().SetPosition({c.attackerX, 0, 0});
        auto d = attack();
        d->DefenceOverride = c.defenceOverride;
        float xBefore = f.root->transform().position().x;
        f.combat->Hit(d);
        EXPECT_EQ(hp(f), c.blocked ? 100 : 90);
        EXPECT_EQ(stateOf(f), c.blocked ? UNITSTATE::DEFEND : UNITSTATE::HIT);
        // Blocked or not, the blow shoves the fighter away from the attacker (the stance held
        // every frame must not cancel the push).
        te.advance(0.3);
        // The sign makes "away" positive on both sides: an attacker at +1 pushes towards -x, so a
        // move of -0.2 times -1 gives 0.2, while one at -1 pushes towards +x and the move is kept
        // as it is.
        float away = (f.root->transform().position().x - xBefore) * (c.attackerX > 0 ? -1.0f : 1.0f);
        EXPECT_GT(away, 0.08f);
        // A key left down would carry over into the next case's fighter.
        engine::Input::InjectKeyUp(KeyCode::L);
        engine::Destroy(f.root);
        te.advance(1.0);
    }
}

TEST_F(PlayerHits, My_PlayerCombat_killingBlow_diesWithoutReactionAndStopsTheOpponents) {
    engine::GameObject* opponent = engine::GameObject::Create("Opponent");
    auto* ai = opponent->AddComponent<game::EnemyAI>();
    // The component is switched off so that it does not act by itself; enableAI is a separate
    // flag, set here so that its fall to false shows the effect of the player's death.
    ai->SetEnabled(false);
    ai->enableAI = true;
    game::EnemyManager::enemyList = {opponent};

    auto f = readyFighter();
    // The blow of 10 then takes exactly the last of the health.
    f.root->GetComponent<kit::HealthSystem>()->CurrentHp = 10;
    f.combat->Hit(attack(10));
    EXPECT_EQ(hp(f), 0);
    EXPECT_EQ(stateOf(f), UNITSTATE::DEATH) << "no hit reaction; the state says the fighter is down for good";
    EXPECT_TRUE(f.combat->isDead);
    EXPECT_TRUE(f.movement->isDead);
    EXPECT_TRUE(engine::Debug::Contains("ded"));
    EXPECT_FALSE(ai->enableAI);
    EXPECT_TRUE(game::EnemyManager::enemyList.empty());

    tap(KeyCode::J);
    EXPECT_EQ(stateOf(f), UNITSTATE::DEATH) << "a dead fighter does not attack";
}

TEST_F(PlayerHits, My_PlayerCombat_ReStartLevel_showsGameOverAfterTheFade) {
    engine::GameObject* ui = kit::BuildUserInterface();
    auto* screens = ui->GetComponent<kit::UIManager>();
    engine::GameObject* gameOver = engine::GameObject::Create("GameOver", ui);
    screens->AddMenu(gameOver);
    auto f = readyFighter();
    te.step(1);
    ASSERT_FALSE(gameOver->activeSelf());

    // The coroutine is started by name on a living fighter, so only its own timing is measured:
    // the screen is still hidden at 3.2 s and shown by 3.4 s.
    f.combat->StartCoroutine("ReStartLevel");
    te.advance(3.2);
    EXPECT_FALSE(gameOver->activeSelf());
    EXPECT_GT(screens->fader->alpha(), 0.5f) << "fading out";
    te.advance(0.2);
    EXPECT_TRUE(gameOver->activeSelf());
}

}  // namespace

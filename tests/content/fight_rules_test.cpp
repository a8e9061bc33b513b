// The fight scene with its real fighters and clips, stepped frame by frame: a punch chain plays
// each move in its own state and lands all of it, from the very first blow; a knock-down or a
// killing blow that lands the frame before the opponent's attack clip says "Ready" is not undone
// by that clip; opponents keep their place in depth over reloads.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/BuildList.h"
#include "content/FighterMoves.h"
#include "content/GameSystems.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestEngine.h"
#include "game/EnemyAI.h"
#include "game/EnemyManager.h"
#include "game/My_PlayerCombat.h"
#include "game/UnitAnimator.h"
#include "game/UnitState.h"
#include "kit/HealthSystem.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;
using game::UNITSTATE;

const std::set<std::string> kAttackStates = {"Punch1", "Punch2",   "Punch3",      "Kick1",      "Kick2",
                                             "Kick3",  "JumpKick", "GroundPunch", "GroundKick", "WeaponAttack"};

class FightRules : public ::testing::Test {
protected:
    FightRules() {
        engine::Input::Reset();
        engine::Random::InitState(11);
        content::AddGameSystems(te.engine());
        content::InstallBuildList();
    }
    ~FightRules() override { engine::Input::Reset(); }

    void load() {
        te.loadScene("Game_myown");
        te.step(1);
        player = GameObject::FindWithTag("Player");
        opponent = GameObject::FindWithTag("Enemy");
        ASSERT_NE(player, nullptr);
        ASSERT_NE(opponent, nullptr);
        combat = player->GetComponent<game::My_PlayerCombat>();
        ai = opponent->GetComponent<game::EnemyAI>();
    }
    // Puts the opponent `gap` in front of the player (the player starts facing -x).
    void opponentInFront(float gap) {
        Vector3 p = player->transform().position();
        opponent->transform().SetPosition({p.x - gap, p.y, p.z});
    }
    static engine::Animator* animatorOf(GameObject* fighter) {
        auto* unit = fighter->GetComponentInChildren<game::UnitAnimator>();
        return unit ? unit->animator.get() : nullptr;
    }
    static std::string animOf(GameObject* fighter) { return animatorOf(fighter)->currentStateName(); }
    static int hp(GameObject* fighter) { return fighter->GetComponent<kit::HealthSystem>()->CurrentHp; }
    UNITSTATE playerState() const { return player->GetComponent<game::UnitState>()->currentState; }

    engine::testing::TestEngine te;
    GameObject* player = nullptr;
    GameObject* opponent = nullptr;
    game::My_PlayerCombat* combat = nullptr;
    game::EnemyAI* ai = nullptr;
};

// During the opening freeze the opponent takes no decisions, so the chain meets a still target.
TEST_F(FightRules, punchChain_playsEachMoveInItsOwnStateAndLandsFromTheFirstBlow) {
    load();
    // A target that takes every blow and is not shoved out of reach by the first two.
    ai->KnockbackForce = 0.0f;
    ai->defendChance = 0.0f;
    opponentInFront(0.85f);
    te.step(2);
    int startHp = hp(opponent);
    ASSERT_EQ(combat->PunchCombo.size(), 3u);

    std::vector<std::string> movesSeen;
    int attackFramesOutOfState = 0, firstBlowDamage = -1;
    // Presses 0.2 s apart: each lands while the move before is still running.
    for (int frame = 0; frame < 150; ++frame) {
        if (frame == 0 || frame == 12 || frame == 33) engine::Input::InjectKeyTap(KeyCode::J);
        te.step(1);
        std::string anim = animOf(player);
        if (kAttackStates.count(anim)) {
            if (movesSeen.empty() || movesSeen.back() != anim) movesSeen.push_back(anim);
            UNITSTATE s = playerState();
            if (s == UNITSTATE::IDLE || s == UNITSTATE::WALK) ++attackFramesOutOfState;
        }
        if (firstBlowDamage < 0 && movesSeen.size() == 2) firstBlowDamage = startHp - hp(opponent);
    }
    EXPECT_EQ(movesSeen, (std::vector<std::string>{"Punch1", "Punch2", "Punch3"}));
    EXPECT_EQ(attackFramesOutOfState, 0);
    EXPECT_EQ(firstBlowDamage, combat->PunchCombo[0]->damage) << "the first punch reaches with no sideways input";
    int chainDamage = 0;
    for (const auto& m : combat->PunchCombo) chainDamage += m->damage;
    EXPECT_EQ(startHp - hp(opponent), chainDamage);
    EXPECT_EQ(playerState(), UNITSTATE::IDLE);
}

TEST_F(FightRules, knockDownOrKillingBlowTheFrameBeforeTheAttacksReady_isNotUndoneByTheClip) {
    struct Case {
        const char* name;
        bool killing;
    };
    for (const Case& c : {Case{"knock-down", false}, Case{"killing blow", true}}) {
        SCOPED_TRACE(c.name);
        load();
        opponentInFront(1.2f);
        // After the opening freeze the opponent comes in and attacks; stop one frame before the
        // frame in which its clip passes "Ready".
        bool armed = false;
        for (int frame = 0; frame < 60 * 12 && !armed; ++frame) {
            te.step(1);
            if (ai->enemyState != UNITSTATE::ATTACK || !ai->lastAttack) continue;
            const content::MoveTiming* timing = content::FindMoveTiming(ai->lastAttack->animTrigger);
            engine::AnimatorStateInfo info = animatorOf(opponent)->GetCurrentAnimatorStateInfo();
            double clip = static_cast<double>(info.normalizedTime) * info.length;
            armed = timing && info.name == timing->trigger && clip < timing->ready &&
                    clip + te.frameSeconds() >= timing->ready - 1e-4;
        }
        ASSERT_TRUE(armed) << "the opponent never attacked";

        auto blow = std::make_shared<game::DamageObject>();
        blow->animTrigger = "Kick3";
        blow->damage = c.killing ? hp(opponent) : 1;
        blow->knockDown = true;
        blow->DefenceOverride = true;
        blow->inflictor = player;
        ai->Hit(blow);

        std::vector<UNITSTATE> states;
        int attackWhileDown = 0;
        for (int frame = 0; frame < 150; ++frame) {
            te.step(1);
            states.push_back(ai->enemyState);
            UNITSTATE s = ai->enemyState;
            bool down = s == UNITSTATE::KNOCKDOWN || s == UNITSTATE::KNOCKDOWNGROUNDED || s == UNITSTATE::DEATH;
            if (down && kAttackStates.count(animOf(opponent))) ++attackWhileDown;
        }
        EXPECT_EQ(attackWhileDown, 0);
        if (c.killing) {
            EXPECT_EQ(std::count(states.begin(), states.end(), UNITSTATE::DEATH), 150) << "a dead opponent stays dead";
        } else {
            // Launched, on the floor, and back on its feet only through its stand-up.
            auto standUp = std::find(states.begin(), states.end(), UNITSTATE::STANDUP);
            EXPECT_NE(std::find(states.begin(), standUp, UNITSTATE::KNOCKDOWNGROUNDED), standUp);
            auto upEarly = std::count_if(states.begin(), standUp, [](UNITSTATE s) {
                return s != UNITSTATE::KNOCKDOWN && s != UNITSTATE::KNOCKDOWNGROUNDED;
            });
            EXPECT_EQ(upEarly, 0) << "frames on its feet before the stand-up";
        }
    }
}

TEST_F(FightRules, reloadsWithBothFightersAlive_keepTheSingleOpponentOnTheFightLine) {
    for (int load = 1; load <= 4; ++load) {
        SCOPED_TRACE(testing::Message() << "load " << load);
        te.loadScene("Game_myown");
        te.advance(0.5);
        auto* opponentAi = GameObject::FindWithTag("Enemy")->GetComponent<game::EnemyAI>();
        EXPECT_FLOAT_EQ(opponentAi->ZSpread, 0.0f);
        EXPECT_EQ(game::EnemyManager::LiveEnemyCount(), 1);
    }
}

}  // namespace

// The armed opponents of the real roster in the real fight scene: the gunman aims, fires and its
// bullet reaches the idle player's fighter; the knife thrower's knife flies the same way.
#include <gtest/gtest.h>

#include <string>

#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "game/EnemyAI.h"
#include "game/Opponentspawnpoint_myown.h"
#include "game/SelectedFighter.h"
#include "game/Weapon.h"
#include "kit/HealthSystem.h"

namespace {

struct Case {
    int robotIndex;  // in the robot line-up
    const char* trigger;
    const char* projectile;
};

class OpponentArms : public ::testing::TestWithParam<Case> {};

// Each case runs in its own process, so the captured log and the class-level state are its own.
TEST_P(OpponentArms, ArmedOpponent_aimsThenItsProjectileHitsThePlayer) {
    const Case c = GetParam();
    {
        engine::Input::Reset();
        engine::testing::TestEngine te;
        content::AddGameSystems(te.engine());
        content::InstallBuildList();
        game::Opponentspawnpoint_myown::isGameOver = false;
        game::Opponentspawnpoint_myown::id = c.robotIndex;
        te.loadScene("Game_myown");
        te.step(2);
        engine::GameObject* opponent = engine::GameObject::FindWithTag("Enemy");
        ASSERT_NE(opponent, nullptr);
        auto* ai = opponent->GetComponent<game::EnemyAI>();
        ASSERT_NE(ai->GetCurrentWeapon(), nullptr);
        EXPECT_NE(ai->GetCurrentWeapon()->handModel.get(), nullptr) << "the weapon shows in the hand";
        // Only the armed attack, so the first attack is the shot.
        std::shared_ptr<game::DamageObject> shot = ai->AttackList.back();
        ASSERT_EQ(shot->animTrigger, c.trigger);
        ai->AttackList = {shot};

        bool fired = false;
        for (int frame = 0; frame < 60 * 20 && !fired; ++frame) {
            te.step(1);
            fired = engine::Debug::ContainsSubstring(std::string("hit11122"));
        }
        EXPECT_TRUE(engine::Debug::Contains(std::string("gunhere") + c.trigger));
        EXPECT_TRUE(fired) << "the projectile reached the player";
        engine::GameObject* player = engine::GameObject::FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        EXPECT_LT(player->GetComponent<kit::HealthSystem>()->CurrentHp,
                  player->GetComponent<kit::HealthSystem>()->MaxHp);
    }
}

INSTANTIATE_TEST_SUITE_P(Armoury, OpponentArms,
                         ::testing::Values(Case{0, "FireGun", "Bullet"}, Case{2, "ThrowWeapon", "Knife"}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.trigger); });

}  // namespace

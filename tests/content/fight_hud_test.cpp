// The health bars of the real fight HUD: each bar's fill empties towards the bar's outer edge
// (the player's on the left of the screen, the opponent's on the right), and the pale drain
// stays where the health was for a moment, then follows it down.
#include <gtest/gtest.h>

#include <string>

#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/UIRect.h"
#include "kit/HealthSystem.h"
#include "kit/UIManager.h"

namespace {

using engine::GameObject;

TEST(FightHud, healthBars_emptyTowardsTheirOuterEdges_andTheDrainFollowsTheHitDown) {
    engine::Input::Reset();
    engine::testing::TestEngine te;
    content::AddGameSystems(te.engine());
    content::InstallBuildList();
    te.loadScene("Game_myown");
    te.step(2);
    GameObject* hud = engine::FindObjectOfType<kit::UIManager>()->FindMenu("HUD");
    ASSERT_NE(hud, nullptr);

    struct Side {
        const char* tag;
        const char* bar;
        bool fromRight;
    };
    for (const Side& side :
         {Side{"Player", "PlayerBar/PlayerHealth", false}, Side{"Enemy", "OpponentBar/OpponentHealth", true}}) {
        SCOPED_TRACE(side.tag);
        auto rect = [&](const char* part) {
            engine::Transform* t = hud->transform().Find(std::string(side.bar) + "/Fill Area/" + part);
            return t ? t->gameObject().GetComponent<engine::UIRect>() : nullptr;
        };
        engine::UIRect* fill = rect("Fill");
        engine::UIRect* drain = rect("Drain");
        ASSERT_NE(fill, nullptr);
        ASSERT_NE(drain, nullptr);
        // Where a span of `amount` lies: from the left edge, or from the right one.
        auto expectSpan = [&](const engine::UIRect* r, float amount) {
            EXPECT_NEAR(r->anchorMin.x, side.fromRight ? 1.0f - amount : 0.0f, 1e-3f);
            EXPECT_NEAR(r->anchorMax.x, side.fromRight ? 1.0f : amount, 1e-3f);
        };

        auto* health = GameObject::FindWithTag(side.tag)->GetComponent<kit::HealthSystem>();
        health->SubstractHealth(health->MaxHp * 4 / 10);
        const float left = health->HealthPercentage();
        ASSERT_GT(left, 0.5f);
        ASSERT_LT(left, 0.7f);
        te.step(2);
        expectSpan(fill, left);
        expectSpan(drain, 1.0f);  // the chunk just taken still shows
        te.advance(1.5);
        expectSpan(fill, left);
        expectSpan(drain, left);
    }
    engine::Input::Reset();
}

}  // namespace

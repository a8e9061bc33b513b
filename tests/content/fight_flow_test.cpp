// The fight's flow on the real content: the pause panel's Restart reloads the round with the same
// opponent and shows the round banner again; a decided fight's Next draws an opponent anew; the
// HUD of the surviving interface follows the rounds; the selection autopilot reports a decided
// fight once and leaves its result screen as a player would.
#include <gtest/gtest.h>

#include <string>

#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "content/harness/SelectionAutopilot.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "game/FightAdCalls.h"
#include "game/HealthBar.h"
#include "game/HealthOffer.h"
#include "game/Opponentspawnpoint_myown.h"
#include "game/TimeController.h"
#include "game/enemyDisableAccess_myown.h"
#include "kit/HealthSystem.h"
#include "kit/UIManager.h"

namespace {

using engine::GameObject;

class FightFlow : public ::testing::Test {
protected:
    FightFlow() {
        engine::Input::Reset();
        engine::Random::InitState(3);
        content::AddGameSystems(te.engine());
        content::InstallBuildList();
        te.loadScene("Game_myown");
        te.step(2);
    }
    ~FightFlow() override { engine::Input::Reset(); }

    static GameObject* opponent() { return GameObject::FindWithTag("Enemy"); }
    static game::HealthBar* keeper() {
        for (game::HealthBar* bar : engine::FindObjectsOfType<game::HealthBar>(true))
            if (bar->keepsRounds()) return bar;
        return nullptr;
    }
    static int logged(const char* line) {
        int n = 0;
        for (const std::string& text : engine::Debug::CapturedTexts()) n += text == line;
        return n;
    }
    // Lines that begin with `start` (an outcome line ends with the opponent's name).
    static int loggedStarting(const std::string& start) {
        int n = 0;
        for (const std::string& text : engine::Debug::CapturedTexts()) n += text.rfind(start, 0) == 0;
        return n;
    }
    static void fell(GameObject* fighter) { fighter->GetComponent<kit::HealthSystem>()->SubstractHealth(10000); }

    engine::testing::TestEngine te;
};

TEST_F(FightFlow, Restart_reloadsTheRoundWithTheSameOpponentAndItsBanner) {
    ASSERT_NE(opponent(), nullptr);
    te.advance(6.0);
    fell(opponent());
    te.advance(6.0);  // the next round is loaded
    ASSERT_EQ(keeper()->RoundcounterEnemy, 1);
    ASSERT_NE(opponent(), nullptr);
    // The name is copied because the restart replaces the opponent object, and a pointer to it
    // could not be used for the comparison.
    const std::string current = opponent()->name;
    const int currentId = game::Opponentspawnpoint_myown::id;

    game::enemyDisableAccess_myown::instance->onClickRestart();
    te.advance(0.6);
    EXPECT_FALSE(game::Opponentspawnpoint_myown::isGameOver);
    te.advance(1.2);
    ASSERT_NE(opponent(), nullptr);
    EXPECT_EQ(opponent()->name, current);
    EXPECT_EQ(game::Opponentspawnpoint_myown::id, currentId);
    EXPECT_EQ(keeper()->RoundcounterEnemy, 1) << "a restart keeps the round count";
    // This brings the time since the click to 0.6 + 1.2 + 0.9 = 2.7 seconds. One round is already
    // decided, so the banner expected is the second round's.
    te.advance(0.9);
    EXPECT_TRUE(keeper()->Round2->activeSelf()) << "two seconds after the restart step the round banner shows";
}

TEST_F(FightFlow, DecidedFight_opensLevelCompleteOnceAndNextStartsAFreshFight) {
    game::FightAdCalls::ClearCalls();
    for (int round = 0; round < 2; ++round) {
        te.advance(6.0);
        ASSERT_NE(opponent(), nullptr);
        fell(opponent());
        te.advance(5.5);
    }
    auto* screens = engine::FindObjectOfType<kit::UIManager>();
    ASSERT_TRUE(screens->FindMenu("LevelComplete")->activeSelf());
    EXPECT_FALSE(screens->FindMenu("HUD")->activeSelf());
    te.advance(2.1);
    EXPECT_EQ(game::FightAdCalls::countOf("showAd selection"), 1);
    EXPECT_TRUE(game::Opponentspawnpoint_myown::isGameOver);

    game::enemyDisableAccess_myown::instance->next();
    te.step(3);
    EXPECT_EQ(game::FightAdCalls::countOf("Flurry RateUs Complete"), 1);
    EXPECT_EQ(game::FightAdCalls::countOf("rateUsLink"), 1);
    EXPECT_FALSE(screens->FindMenu("LevelComplete")->activeSelf());
    EXPECT_TRUE(screens->FindMenu("HUD")->activeSelf()) << "every load of the fight shows the HUD again";
    EXPECT_EQ(keeper()->Opponent->text, "0");
    EXPECT_NE(opponent(), nullptr);
    EXPECT_GT(engine::FindObjectOfType<game::TimeController>()->timeToCompleteLevel, 299.0f);
}

// Won: the line "fight won 2-0" once, then a tap on Next starts a fresh fight. Lost: "fight lost
// 0-2" once, then a tap on the failure screen fights again.
TEST_F(FightFlow, SelectionAutopilot_reportsTheDecidedFightOnce_thenLeavesTheResultScreenAsAPlayerWould) {
    struct Case {
        const char* fallingTag;
        const char* screen;
        const char* line;
        const char* tap;
    };
    const Case cases[] = {
        {"Enemy", "LevelComplete", "autopilot: fight won 2-0 against ", "autopilot: taps Next"},
        {"Player", "GameOver", "autopilot: fight lost 0-2 against ", "autopilot: taps GameOver"},
    };
    auto* autopilot = te.engine().AddSystem<content::SelectionAutopilot>();
    // The fight autopilot's answer to the health offer; this test plays the selection side only.
    game::HealthOffer::declinedAtOnce = true;
    auto* screens = engine::FindObjectOfType<kit::UIManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        engine::Debug::ClearCapture();
        game::FightAdCalls::ClearCalls();
        for (int round = 0; round < 2; ++round) {
            te.advance(6.0);
            GameObject* falling = GameObject::FindWithTag(c.fallingTag);
            ASSERT_NE(falling, nullptr);
            fell(falling);
            te.advance(5.5);
        }
        ASSERT_TRUE(screens->FindMenu(c.screen)->activeSelf());
        EXPECT_EQ(loggedStarting(c.line), 1);
        EXPECT_EQ(logged(c.tap), 0) << "a look at the result comes first";
        te.advance(5.0);
        EXPECT_EQ(loggedStarting(c.line), 1) << "one line per decided fight";
        EXPECT_GE(logged(c.tap), 1);
        EXPECT_FALSE(screens->FindMenu(c.screen)->activeSelf());
        EXPECT_TRUE(screens->FindMenu("HUD")->activeSelf()) << "a new fight is on";
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Game_myown");
        ASSERT_NE(opponent(), nullptr);
        EXPECT_EQ(autopilot->roundsWon() + autopilot->roundsLost(), 0);
    }
    EXPECT_EQ(game::FightAdCalls::countOf("rateUsLink"), 0) << "only the success screen's Next opens the store";
}

}  // namespace

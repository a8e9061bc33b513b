// The round keeper over whole fights: a small fight scene of two fighters under a surviving user
// interface with the result screens, rounds decided by making fighters fall, the scene reloads,
// banners, scores, the result screens and their one-shot interstitial guards.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/FightAdCalls.h"
#include "game/GameOverScrn_myown.h"
#include "game/GlobalScripts.h"
#include "game/HealthBar.h"
#include "game/Opponentspawnpoint_myown.h"
#include "game/enemyDisableAccess_myown.h"
#include "kit/HealthSystem.h"
#include "kit/UIFader.h"
#include "kit/UIManager.h"

namespace {

using engine::GameObject;

// With 100 hit points, the 1000 taken by fall() is always fatal, while a loss of 99 leaves the
// fighter standing with 1. The tag is how the tests find the fighter again after a reload.
GameObject* fighter(const std::string& name, const std::string& tag) {
    GameObject* go = GameObject::Create(name);
    go->tag = tag;
    go->AddComponent<kit::HealthSystem>()->MaxHp = 100;
    return go;
}

class Rounds : public ::testing::Test {
protected:
    // The order matters: the interface is built before the fight scene loads, so the health bars
    // exist when the first fighters appear. The recorded ad calls are shared between tests and
    // have to be cleared first, or the counts would start too high.
    Rounds() {
        game::FightAdCalls::ClearCalls();
        engine::Input::Reset();
        te.engine().AddSystem<engine::InputSystem>();
        // Every load of the fight scene runs this builder and creates two new fighters at full
        // health, while the interface stays.
        engine::SceneManager::SetBuildList({{"Boot", [] {}}, {"Game_myown", [] {
                                                                  fighter("Hero", "Player");
                                                                  fighter("Robot", "Enemy");
                                                              }}});
        buildInterface();
        te.loadScene("Game_myown");
        te.step(2);
    }

    GameObject* child(const std::string& name, GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<engine::UIRect>();
        return go;
    }
    engine::Text* label(const std::string& name, GameObject* parent) {
        return child(name, parent)->AddComponent<engine::Text>();
    }

    void buildInterface() {
        // The scope delays start-up until the whole interface is wired, so no component starts
        // with its slider, labels or banners still unset.
        engine::ConstructionScope scope;
        GameObject* ui = child("UI", nullptr);
        ui->AddComponent<engine::Canvas>();
        auto* fader = child("UIFader", ui)->AddComponent<kit::UIFader>();
        screens = ui->AddComponent<kit::UIManager>();
        screens->fader = fader;
        GameObject* complete = child("LevelComplete", ui);
        GameObject* over = child("GameOver", ui);
        failScreen = over->AddComponent<game::GameOverScrn_myown>();
        screens->AddMenu(complete);
        screens->AddMenu(over);

        GameObject* bar = child("EnemyBar", ui);
        keeper = bar->AddComponent<game::HealthBar>();
        keeper->HpSlider = child("Slider", bar)->AddComponent<engine::Slider>();
        keeper->nameField = label("Name", bar);
        keeper->player = label("PlayerScore", bar);
        keeper->Opponent = label("OpponentScore", bar);
        // Each banner is paired with the address of the keeper's field that should hold it. All of
        // them start hidden, so a banner found active later was switched on by the keeper.
        for (auto [banner, slot] : {std::pair{"Round1", &keeper->Rounds}, std::pair{"Round2", &keeper->Round2},
                                    std::pair{"Round3", &keeper->Round3}, std::pair{"Fight", &keeper->Fight},
                                    std::pair{"Win", &keeper->win}, std::pair{"Lose", &keeper->lose}}) {
            GameObject* go = child(banner, bar);
            go->SetActive(false);
            *slot = go;
        }
        // A second, plain bar that only shows the player's health.
        GameObject* playerBar = child("PlayerBar", ui);
        // This bar gets no banners or labels. It is there to show that a second bar does not count
        // the same fall again.
        plain = playerBar->AddComponent<game::HealthBar>();
        plain->isPlayer = true;
        plain->HpSlider = child("Slider", playerBar)->AddComponent<engine::Slider>();

        panels = ui->AddComponent<game::enemyDisableAccess_myown>();
        panels->Script = failScreen;
    }

    // The fighter is looked up by tag each time because a reload replaces it; a stored pointer
    // would go stale after the first round.
    void fall(const std::string& tag) {
        GameObject::FindWithTag(tag)->GetComponent<kit::HealthSystem>()->SubstractHealth(1000);
    }
    bool shown(const std::string& name) const {
        GameObject* screen = screens->FindMenu(name);
        return screen && screen->activeSelf();
    }
    // Plays a round to the given fall and lets the keeper's five seconds run out.
    void round(const std::string& fallen) {
        fall(fallen);
        // The extra 0.2 s passes the five-second mark, and the two frames let the reload finish,
        // so the next fall hits a new fighter.
        te.advance(5.2);
        te.step(2);
    }
    int adRequests() const { return game::FightAdCalls::countOf("showAd selection"); }

    engine::testing::TestEngine te;
    kit::UIManager* screens = nullptr;
    game::HealthBar* keeper = nullptr;
    game::HealthBar* plain = nullptr;
    game::GameOverScrn_myown* failScreen = nullptr;
    game::enemyDisableAccess_myown* panels = nullptr;
};

// Times are measured from the second fall: no win banner at 1.9 s, the banner by 2.2 s, and the
// result screen after 5.2 s and two frames. The interstitial is still absent 1.5 s after that and
// has been requested by 2.0 s.
TEST_F(Rounds, HealthBar_twoOpponentFalls_winAtTwoSecondsThenLevelCompleteWithOneInterstitial) {
    EXPECT_TRUE(keeper->Rounds->activeSelf());
    round("Enemy");
    EXPECT_TRUE(engine::Debug::Contains("EnemyRound1"));
    EXPECT_TRUE(engine::Debug::Contains("F"));
    EXPECT_EQ(keeper->RoundcounterEnemy, 1);
    // The Opponent label goes up when the opponent falls, so it shows the rounds the opponent has
    // lost, not won.
    EXPECT_EQ(keeper->Opponent->text, "1");
    te.advance(1.1);
    EXPECT_TRUE(keeper->Round2->activeSelf()) << "the second round's banner after the reload";

    fall("Enemy");
    te.advance(1.9);
    EXPECT_FALSE(keeper->win->activeSelf());
    te.advance(0.3);
    EXPECT_TRUE(keeper->win->activeSelf());
    te.advance(3.0);
    te.step(2);
    EXPECT_TRUE(shown("LevelComplete"));
    EXPECT_EQ(adRequests(), 0) << "the result is read before its interstitial is asked for";
    te.advance(1.5);
    EXPECT_EQ(adRequests(), 0);
    te.advance(0.5);
    EXPECT_EQ(adRequests(), 1) << "two seconds after the screen opened";
    EXPECT_EQ(keeper->Opponent->text, "0");
    EXPECT_EQ(keeper->player->text, "0");
    EXPECT_EQ(keeper->ForRound, 0);
    // With the flag set, the next fight draws a new opponent instead of repeating this one.
    EXPECT_TRUE(game::Opponentspawnpoint_myown::isGameOver);
    EXPECT_TRUE(engine::Debug::Contains("P"));
}

// No frame is stepped between the fall and the checks, so the health change must reach both bars
// within the call itself. Both hear of it, but just the keeper counts it.
TEST_F(Rounds, HealthBar_eachFall_isCountedOnceWhateverTheNumberOfBars) {
    fall("Enemy");
    EXPECT_EQ(keeper->RoundcounterEnemy, 1);
    EXPECT_EQ(plain->RoundcounterEnemy, 0);
    EXPECT_EQ(keeper->ForRound, 1);
    EXPECT_FLOAT_EQ(plain->HpSlider->value(), 1.0f) << "the player's bar ignores the opponent";
    EXPECT_FLOAT_EQ(keeper->HpSlider->value(), 0.0f);
}

TEST_F(Rounds, HealthBar_roundsSplitOneOne_playsARoundThreeThatDecides) {
    round("Enemy");
    round("Player");
    EXPECT_EQ(keeper->player->text, "1");
    EXPECT_EQ(keeper->Opponent->text, "1");
    te.advance(1.1);
    EXPECT_TRUE(keeper->Round3->activeSelf());
    // This is the player's second fall against one by the opponent, so the fight is lost and the
    // failure screen opens.
    round("Player");
    EXPECT_TRUE(shown("GameOver"));
    EXPECT_FALSE(shown("LevelComplete"));
    EXPECT_TRUE(engine::Debug::Contains("E"));
    te.advance(2.1);
    EXPECT_EQ(adRequests(), 1);
}

TEST_F(Rounds, HealthBar_aFractionAboveZero_countsNothing) {
    GameObject::FindWithTag("Enemy")->GetComponent<kit::HealthSystem>()->SubstractHealth(99);
    // Six seconds is longer than the keeper's five-second wait, so a round end wrongly started by
    // the hit would have shown up by now.
    te.advance(6);
    EXPECT_EQ(keeper->ForRound, 0);
    EXPECT_EQ(keeper->RoundcounterEnemy, 0);
}

TEST_F(Rounds, ResultInterstitial_asksOncePerScreenUntilRestartRearmsIt) {
    round("Enemy");
    round("Enemy");
    ASSERT_TRUE(shown("LevelComplete"));
    te.advance(2.1);
    EXPECT_EQ(adRequests(), 1);

    // A second fight without a restart: no new request.
    te.loadScene("Game_myown");
    round("Enemy");
    round("Enemy");
    ASSERT_TRUE(shown("LevelComplete"));
    te.advance(2.1);
    // The first success screen used up the guard, so the second one opens without a request and
    // the count stays at 1.
    EXPECT_EQ(adRequests(), 1);
    EXPECT_FALSE(game::GlobalScripts::checksucccess);

    // Restart from the pause panel re-arms both screens.
    panels->onClickRestart();
    // Both guards are raised by the one restart, although only the success screen had been shown.
    EXPECT_TRUE(game::GlobalScripts::checksucccess);
    EXPECT_TRUE(game::GlobalScripts::checkfail);
    te.advance(2.0);
    EXPECT_FALSE(game::Opponentspawnpoint_myown::isGameOver) << "the restart brings the same opponent back";
    // The restart has re-armed the failure screen too, so losing two rounds adds one request and
    // takes the total from 1 to 2.
    round("Player");
    round("Player");
    EXPECT_TRUE(shown("GameOver"));
    te.advance(2.1);
    EXPECT_EQ(adRequests(), 2);
}

TEST_F(Rounds, GameOverScreen_twoQuickTaps_restartTheSceneOnce) {
    int loads = 0;
    // The listener is added after the fixture has loaded the scene once, so that load is not
    // counted. The comparison adds 1 for the fight scene and 0 for any other.
    engine::SceneManager::AddSceneLoadedListener([&](const engine::Scene& s) { loads += s.name == "Game_myown"; });
    screens->ShowMenu("GameOver");
    te.step(1);
    engine::Input::InjectPointerTap({10, 10});
    te.step(3);
    // The second tap arrives while the restart begun by the first is still pending. It must be
    // ignored, or the scene would load twice.
    engine::Input::InjectPointerTap({10, 10});
    te.step(3);
    EXPECT_TRUE(failScreen->restartInProgress);
    te.advance(1.5);
    EXPECT_EQ(loads, 1);
    // The flag has to drop once the scene has loaded, so that a later visit to the screen can
    // restart again.
    EXPECT_FALSE(failScreen->restartInProgress);
}

}  // namespace

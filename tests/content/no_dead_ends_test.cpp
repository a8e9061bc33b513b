// The ways out of the fight's dialogs on the real scenes, pressed through the pointer and the back
// key as a player would: the loss screen's MAIN MENU, ad panel, restart and back key; the time's
// up MAIN MENU and FIGHT AGAIN (after which the back key pauses again); the pause card's opponent
// by the name and picture players know; the selection autopilot closing the help it met; and the
// shades of the loading screen and the fighter choice taking the taps meant for what is beneath.
#include <gtest/gtest.h>

#include <string>

#include "content/BuildList.h"
#include "content/FightHud.h"
#include "content/FighterBlueprints.h"
#include "content/FighterPortraits.h"
#include "content/GameSystems.h"
#include "content/harness/SelectionAutopilot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRect.h"
#include "game/HealthOffer.h"
#include "game/Opponentspawnpoint_myown.h"
#include "game/TimeController.h"
#include "kit/HealthSystem.h"
#include "kit/UIManager.h"

namespace {

using engine::GameObject;

class DeadEnds : public ::testing::Test {
protected:
    DeadEnds() {
        engine::Input::Reset();
        engine::Random::InitState(3);
        content::AddGameSystems(te.engine());
        content::InstallBuildList();
        engine::SceneManager::AddSceneLoadedListener(
            [this](const engine::Scene& s) { fightLoads += s.name == "Game_myown"; });
    }
    ~DeadEnds() override { engine::Input::Reset(); }

    void startFight() {
        te.loadScene("Game_myown");
        te.advance(6.0);  // past the opening freeze
        fightLoads = 0;
    }
    std::string active() const { return engine::SceneManager::GetActiveScene().name; }
    static bool shown(const std::string& menu) {
        GameObject* screen = engine::FindObjectOfType<kit::UIManager>()->FindMenu(menu);
        return screen && screen->activeInHierarchy();
    }
    // The player falls in both rounds, with no health offer in between, and the loss screen has
    // faded in.
    void loseTheFight() {
        game::HealthOffer::declinedAtOnce = true;
        for (int round = 0; round < 2; ++round) {
            if (round > 0) te.advance(6.0);
            GameObject::FindWithTag("Player")->GetComponent<kit::HealthSystem>()->SubstractHealth(10000);
            te.advance(5.5);
        }
        te.advance(1.5);
        fightLoads = 0;  // the reload between the rounds
    }
    // A tap through the pointer: the press in the next frame, the release in the one after.
    void press(const std::string& name) {
        ASSERT_TRUE(engine::UI::Tap(name)) << name << " is not on screen";
        te.step(3);
    }
    void backKey() {
        engine::Input::InjectKeyTap(engine::KeyCode::Escape);
        te.step(3);
    }

    // The main menu is up, nothing of the fight covers it, and it stays: PLAY leads on.
    void expectTheMenuAnswers() {
        te.advance(3.0);
        ASSERT_EQ(active(), "Main_Menu_myown");
        press("Play");
        te.advance(1.0);
        EXPECT_EQ(active(), "Character_Selection");
    }

    engine::testing::TestEngine te;
    int fightLoads = 0;
};

// Each press on "YOU LOST": where it leads, and whether the fight restarts.
TEST_F(DeadEnds, LossScreen_menuButtonAndBackKeyLeave_anAdPanelTapStays_aTapElsewhereFightsAgain) {
    struct Case {
        const char* pressed;  // a widget tapped, or "BACK" for the back key
        const char* scene;
        bool restarts;
    };
    const Case cases[] = {
        {"Home", "Main_Menu_myown", false},   // MAIN MENU
        {"BACK", "Main_Menu_myown", false},   //
        {"FailNative", "Game_myown", false},  // the ad panel
        {"GameOver", "Game_myown", true},     // the card's middle: "Tap anywhere to fight again"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        startFight();
        loseTheFight();
        ASSERT_TRUE(shown("GameOver"));
        if (c.pressed == std::string("BACK"))
            backKey();
        else
            press(c.pressed);
        te.advance(2.0);
        EXPECT_EQ(active(), c.scene);
        EXPECT_EQ(fightLoads, c.restarts ? 1 : 0);
        if (c.scene == std::string("Game_myown")) {
            EXPECT_EQ(shown("GameOver"), !c.restarts);
        } else {
            expectTheMenuAnswers();
        }
    }
}

TEST_F(DeadEnds, TimesUp_fightAgainLeavesTheBackKeyPausing_andMainMenuLeadsToTheMainMenu) {
    startFight();
    auto runOut = [this] {
        engine::FindObjectOfType<game::TimeController>()->timeToCompleteLevel = 0.5f;
        te.advance(1.0);
        ASSERT_TRUE(shown(content::kTimesUpScreen));
    };
    runOut();
    press("Restart");
    te.advance(6.0);
    ASSERT_EQ(fightLoads, 1);
    ASSERT_FALSE(shown(content::kTimesUpScreen));
    backKey();
    EXPECT_TRUE(shown(content::kPausedScreen)) << "the back key pauses the new fight";
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    press("Resume");
    EXPECT_FALSE(shown(content::kPausedScreen));

    runOut();
    press("Home");
    te.advance(2.0);
    EXPECT_EQ(active(), "Main_Menu_myown");
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    expectTheMenuAnswers();
}

TEST_F(DeadEnds, PauseCard_namesTheOpponentInTheRingAsPlayersKnowIt_withItsPortrait) {
    // Opponents other than the picture the crowd cam starts on, each in a fight of its own.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        engine::Random::InitState(seed);
        game::Opponentspawnpoint_myown::isGameOver = true;  // a new fight draws its opponent
        startFight();
        GameObject* opponent = game::Opponentspawnpoint_myown::Opponent.get();
        ASSERT_NE(opponent, nullptr);
        const content::FighterDefinition* fighter = content::FighterOfObjectName(opponent->name);
        ASSERT_NE(fighter, nullptr) << opponent->name;
        SCOPED_TRACE(fighter->id);
        press("PauseButton");
        ASSERT_TRUE(shown(content::kPausedScreen));
        engine::Transform* name = engine::UI::Find("Against")->transform().Find("Name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->gameObject().GetComponentInChildren<engine::Text>()->text, fighter->displayName);
        EXPECT_EQ(engine::UI::Find("CrowdCam")->GetComponent<engine::Image>()->sprite,
                  content::FighterPortrait(*fighter));
        press("Resume");
    }
}

TEST_F(DeadEnds, SelectionAutopilot_closesTheHelpItMeets_beforeTheArenaLoads) {
    te.engine().AddSystem<content::SelectionAutopilot>(6);
    te.loadScene("Character_Selection");
    te.step(2);
    ASSERT_TRUE(engine::UI::IsVisible("Help_Scree")) << "a first visit opens the help";
    bool loadingSeen = false;
    for (int frame = 0; frame < 60 * 20 && active() == "Character_Selection"; ++frame) {
        te.step();
        if (engine::UI::IsVisible("LoadingPanel")) {
            loadingSeen = true;
            EXPECT_FALSE(engine::UI::IsVisible("Help_Scree")) << "the help open under the loading screen";
        }
    }
    EXPECT_TRUE(loadingSeen);
    EXPECT_EQ(active(), "Game_myown");
}

// A tap on a button covered by a loading screen or a card presses nothing: the player does not
// leave the arena while it loads, nor the fight from behind the fighter choice.
TEST_F(DeadEnds, CoveredButtons_takeNoTap_theLoadingScreenAndTheFighterChoice) {
    te.loadScene("Character_Selection");
    te.step(2);
    if (engine::UI::IsVisible("Help_Scree")) press("HelpClose");
    press("Continue");
    te.advance(1.0);
    ASSERT_TRUE(engine::UI::IsVisible("LoadingPanel"));
    press("BackToMenu");
    te.advance(12.0);
    EXPECT_EQ(active(), "Game_myown") << "the tap went through the loading screen";

    startFight();
    press("PauseButton");
    press("ChangeFighter");
    ASSERT_TRUE(shown(content::kPlayerSelectScreen));
    press("Home");  // the pause card's MAIN MENU, under the fighter choice
    te.advance(2.0);
    EXPECT_EQ(active(), "Game_myown");
    EXPECT_TRUE(shown(content::kPlayerSelectScreen));
}

}  // namespace

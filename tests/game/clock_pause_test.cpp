// The fight clock, the two ways of pausing and the dialogs' back key, on a camera object that
// carries the clock and the dialogs the way the fight scene's does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestEngine.h"
#include "game/DialogState.h"
#include "game/EnemyAI.h"
#include "game/EnemyManager.h"
#include "game/FightAdCalls.h"
#include "game/GameDialogs.h"
#include "game/TimeController.h"
#include "game/enemyDisableAccess_myown.h"

namespace {

using engine::GameObject;

// Checks how the fight clock formats, runs down and stops, and how pausing and the dialogs share
// global state. The fixture builds a small scene whose clock, dialogs and pause panel act on the
// same objects, so a change made through one component is visible in the others. Each scene test
// runs a frame first, then calls a handler or injects a key and reads the active flags, the time
// scale and the static pause flags. Those statics outlive a test, so setup and teardown put
// several of them back.
TEST(FightClock, ClockText_showsMinutesAndTwoDigitSeconds) {
    struct Case {
        float secondsLeft;
        const char* shown;
    };
    // Fractions are dropped, not rounded: 59.99 shows 59 seconds. Minutes get a leading 0 even
    // when they already have two digits, so 1000 s is 16 min 40 s and reads "016:40". A value just
    // below zero, as a last frame can leave it, must show no minus sign.
    for (Case c : {Case{65.4f, "01:05"}, Case{1000.0f, "016:40"}, Case{9.5f, "00:09"}, Case{300.0f, "05:00"},
                   Case{59.99f, "00:59"}, Case{-0.01f, "00:00"}}) {
        SCOPED_TRACE(c.secondsLeft);
        EXPECT_EQ(game::TimeController::ClockText(c.secondsLeft), c.shown);
    }
}

class ClockAndPause : public ::testing::Test {
protected:
    // Clears leftovers from earlier tests before the scene exists. The build list must be set
    // before the load, since the scene is loaded by name from it.
    ClockAndPause() {
        engine::Input::Reset();
        game::FightAdCalls::ClearCalls();
        game::DialogState::dialogUp = false;
        te.engine().AddSystem<engine::InputSystem>();
        // The fight's place in the build (6) gives the clock 300 seconds.
        std::vector<engine::SceneEntry> build(6, engine::SceneEntry{"Other", [] {}});
        // Six "Other" entries fill indices 0 to 5, so this scene lands at index 6.
        build.push_back({"Game_myown", [this] { buildScene(); }});
        engine::SceneManager::SetBuildList(build);
        te.loadScene("Game_myown");
    }
    void buildScene() {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        dialogs = camera->AddComponent<game::GameDialogs>();
        clock = camera->AddComponent<game::TimeController>();
        clock->timeTM = GameObject::Create("Clock")->AddComponent<engine::Text>();
        dialogs->paused = panel("Paused");
        dialogs->timesup = panel("TimesUp");
        // Dialogs and clock get the same controls and pause button, so the tests can check one
        // object whichever component hid it.
        dialogs->GameControls = controls = GameObject::Create("GameControls");
        dialogs->btn_Paused = pauseButton = GameObject::Create("PauseButton");
        clock->buttonPaused = pauseButton;
        clock->GameControls = controls;

        opponent = GameObject::Create("Opponent");
        ai = opponent->AddComponent<game::EnemyAI>();
        ai->enableAI = true;
        // The list is static; assigning it drops opponents left by an earlier test.
        game::EnemyManager::enemyList = {opponent};
        GameObject* ui = GameObject::Create("UI");
        panels = ui->AddComponent<game::enemyDisableAccess_myown>();
        panels->pausePanel = panel("PausePanel");
    }
    // The time scale is global: a test ending behind an open dialog would otherwise hand stopped
    // time to the next one.
    ~ClockAndPause() override {
        engine::Input::Reset();
        engine::Time::timeScale = 1.0f;
    }
    // Panels start hidden, so an active one proves that something opened it.
    static GameObject* panel(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        return go;
    }

    engine::testing::TestEngine te;
    game::GameDialogs* dialogs = nullptr;
    game::TimeController* clock = nullptr;
    game::enemyDisableAccess_myown* panels = nullptr;
    game::EnemyAI* ai = nullptr;
    GameObject* opponent = nullptr;
    GameObject* controls = nullptr;
    GameObject* pauseButton = nullptr;
};

TEST_F(ClockAndPause, TimeController_runningOut_opensTheTimesUpDialogOncePerRound) {
    te.step(1);
    EXPECT_GT(clock->timeToCompleteLevel, 299.0f);
    // Leaves half a second, which the 0.6 s advance outlasts, instead of playing the full 300.
    clock->timeToCompleteLevel = 0.5f;
    te.advance(0.6);
    EXPECT_TRUE(dialogs->timesup->activeSelf());
    EXPECT_TRUE(game::TimeController::isTimeOver);
    EXPECT_TRUE(game::TimeController::isGamePaused);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_EQ(clock->timeTM->text, "00:00");

    // Dismissed and time running again: later frames do not open it again.
    dialogs->timesup->SetActive(false);
    // Time must run again here; with the scale still 0 the clock would stand still and the check
    // below would prove nothing.
    engine::Time::timeScale = 1.0f;
    game::TimeController::isGamePaused = false;
    te.advance(1.0);
    EXPECT_FALSE(dialogs->timesup->activeSelf());
}

TEST_F(ClockAndPause, Pause_throughTheButtonStopsTime_throughThePanelOnlyStopsTheOpponents) {
    te.step(1);
    const float start = clock->timeToCompleteLevel;

    // The panel alone: the clock keeps running and time goes on; the opponent stops.
    panels->onClickPause();
    te.advance(1.0);
    EXPECT_TRUE(panels->pausePanel->activeSelf());
    EXPECT_FALSE(ai->enableAI);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // One second passes; the 0.9 bound leaves slack for frame rounding.
    EXPECT_LT(clock->timeToCompleteLevel, start - 0.9f);
    // The exact count relies on the call log being cleared in the constructor.
    EXPECT_EQ(game::FightAdCalls::countOf("showAd selection"), 1);
    panels->onClickResume();
    EXPECT_TRUE(ai->enableAI);
    EXPECT_FALSE(panels->pausePanel->activeSelf());
    EXPECT_EQ(game::FightAdCalls::countOf("request_smart_banner"), 1);

    // The button: time and the clock stand still behind the paused dialog.
    clock->Pasue();
    // Read after the pause call, so the later comparison can demand exact equality.
    const float frozen = clock->timeToCompleteLevel;
    te.advance(1.0);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(game::TimeController::isGamePaused);
    EXPECT_TRUE(dialogs->paused->activeSelf());
    EXPECT_FALSE(pauseButton->activeSelf());
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_EQ(clock->timeToCompleteLevel, frozen);

    dialogs->Btn_Resume();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(game::TimeController::isGamePaused);
    EXPECT_FALSE(dialogs->paused->activeSelf());
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_TRUE(pauseButton->activeSelf());
    EXPECT_FALSE(game::DialogState::dialogUp);
}

TEST_F(ClockAndPause, BackKey_opensThePausedDialogOnce_andNotOverTheTimesUpDialog) {
    te.step(1);
    engine::Input::InjectKeyTap(engine::KeyCode::Escape);
    te.step(2);
    EXPECT_TRUE(dialogs->paused->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(game::DialogState::dialogUp);

    // Resuming closes the paused dialog first, so finding it active at the end could only mean the
    // second key press reopened it.
    dialogs->Btn_Resume();
    dialogs->Dia_TimesUp();
    engine::Input::InjectKeyTap(engine::KeyCode::Escape);
    te.step(2);
    EXPECT_FALSE(dialogs->paused->activeSelf()) << "a dialog is up: the back key only clicks";
}

}  // namespace

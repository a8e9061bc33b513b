// "velimGame", the timed level: the fight arena with the player's fighter against one opponent
// after another, under the level's clock. When the clock runs out (or the player falls) the panel
// stops the game; from there the player goes back to the second flow's menu or tries again.
#include "content/TimedLevelScene.h"

#include <string>

#include "content/FightScene.h"
#include "content/detail/ScreenKit.h"
#include "content/detail/TimedLevelWaves.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/DialogWhileShown.h"
#include "game/StaticVariables.h"
#include "game/TimeController.h"
#include "menus/GameplayPrefab.h"
#include "menus/MainScript.h"
#include "menus/startmission.h"

namespace content {

using namespace screens;

namespace {

// The mission dialog a moment after the level opens, and the commercial break announced every
// 174 s once the mission runs: a countdown line, then a panel the player closes to fight on.
void buildMission(engine::GameObject* canvas) {
    auto* mission = canvas->AddComponent<menus::startmission>();
    engine::Ref<menus::startmission> self = mission;

    engine::GameObject* dialog = MakeCanvas("MissionDialog", 30);
    MakeFullPanel(dialog, "MissionShade", kShade);
    MakePanel(dialog, "MissionBox", {640, 360}, {680, 340}, kPanel);
    MakeLabel(dialog, "MissionTitle", "MISSION", 56, {640, 470}, {600, 80}, engine::TextAnchor::MiddleCenter, kGold)
        ->fontStyle = engine::FontStyle::Bold;
    const bool freeMode = game::StaticVariables::MaxLevels < 1 || game::StaticVariables::MaxLevels > 10;
    MakeLabel(dialog, "MissionText",
              freeMode ? "Free mode: no clock. Fight as long as you like."
                       : "Level " + std::to_string(game::StaticVariables::MaxLevels) +
                             ": beat as many opponents as you can before the clock runs out.",
              28, {640, 380}, {600, 90});
    MakeButton(dialog, "MissionStart", "START", {760, 270}, {240, 80}, kGreen, [self] {
        if (self) self->StartMission();
    });
    // Changing one's mind before the level starts.
    SetCancelButton(dialog, MakeButton(dialog, "MissionBack", "BACK", {500, 270}, {200, 80}, kGrey, [] {
                        engine::Time::timeScale = 1.0f;
                        engine::SceneManager::LoadScene(game::StaticVariables::MaxLevels > 0 ? "Level_Selection_Scene"
                                                                                             : "Free_Mode_Selection");
                    }));
    dialog->SetActive(false);
    mission->missionDialoge = dialog;

    mission->text1 = MakeLabel(canvas, "ComercialCountdown", "", 26, {640, 580}, {700, 36});
    mission->text1->SetEnabled(false);

    engine::GameObject* breakPanel = MakeCanvas("ComercialPanel", 35);
    MakeFullPanel(breakPanel, "ComercialShade", kShade);
    MakePanel(breakPanel, "ComercialBox", {640, 360}, {640, 300}, kPanel);
    MakeLabel(breakPanel, "ComercialTitle", "COMMERCIAL BREAK", 48, {640, 440}, {600, 70},
              engine::TextAnchor::MiddleCenter, kGold);
    MakeLabel(breakPanel, "ComercialText", "Catch your breath - the fight goes on when you are ready.", 26, {640, 370},
              {600, 60});
    MakeButton(breakPanel, "ComercialResume", "FIGHT ON", {640, 280}, {240, 76}, kRed, [self] {
        if (self) self->onResumeComercial();
    });
    breakPanel->SetActive(false);
    mission->ComercialPanel = breakPanel;

    // The fight's touch controls and pause button: shown when the mission starts, the controls
    // out of the way during a break.
    mission->gamecontrols = engine::UI::Find("GameControls");
    mission->pauseButton = engine::UI::Find("PauseButton");
}

}  // namespace

void BuildTimedLevelScene() {
    BuildFightScene();
    // The level's clock below replaces the fight's round clock.
    if (auto* roundClock = engine::FindObjectOfType<game::TimeController>()) roundClock->SetEnabled(false);

    engine::GameObject* canvas = MakeCanvas("TimedLevelCanvas", 5);
    auto* clock = canvas->AddComponent<menus::MainScript>();
    clock->untimed = game::StaticVariables::MaxLevels < 1 || game::StaticVariables::MaxLevels > 10;
    clock->running = [] { return menus::startmission::isMissionStarted; };
    // An in-game screen: the in-game native identifiers and the smart banner.
    canvas->AddComponent<menus::GameplayPrefab>();
    MakePanel(canvas, "TimeBack", {640, 670}, {260, 64}, engine::Color{0, 0, 0, 0.55f});
    clock->TimeText = MakeLabel(canvas, "TimeText", "00 : 00", 40, {640, 670}, {250, 60});
    clock->TimeText->fontStyle = engine::FontStyle::Bold;

    engine::GameObject* timeUp = MakeCanvas("Time_Up", 40);
    timeUp->AddComponent<game::DialogWhileShown>();
    MakeFullPanel(timeUp, "TimeUpShade", kShade);
    MakePanel(timeUp, "TimeUpBox", {640, 360}, {640, 340}, kPanel);
    engine::Text* title = MakeLabel(timeUp, "TimeUpTitle", "TIME UP!", 64, {640, 450}, {600, 90},
                                    engine::TextAnchor::MiddleCenter, kGold);
    title->fontStyle = engine::FontStyle::Bold;
    auto leave = [](const char* scene) {
        return [scene] {
            engine::Time::timeScale = 1.0f;
            engine::AudioListener::volume = 1.0f;
            engine::SceneManager::LoadScene(scene);
        };
    };
    engine::Text* line = MakeLabel(timeUp, "TimeUpLine", "", 26, {640, 375}, {600, 60});
    MakeButton(timeUp, "TimeUpRetry", "RETRY", {400, 270}, {200, 76}, kRed, leave("velimGame"));
    engine::Button* next = MakeButton(timeUp, "TimeUpNext", "NEXT LEVEL", {640, 270}, {240, 76}, kGreen, [leave] {
        game::StaticVariables::MaxLevels += 1;
        leave("velimGame")();
    });
    SetCancelButton(timeUp,
                    MakeButton(timeUp, "TimeUpMenu", "MENU", {880, 270}, {200, 76}, kGrey, leave("Main_Menu_Scene")));
    clock->Time_Up = timeUp;

    auto* waves = canvas->AddComponent<TimedLevelWaves>();
    waves->endPanel = timeUp;
    waves->endTitle = title;
    waves->waveText = MakeLabel(canvas, "WaveText", "", 26, {640, 620}, {300, 36});
    waves->endLine = line;
    waves->nextLevelButton = &next->gameObject();

    buildMission(canvas);
}

}  // namespace content

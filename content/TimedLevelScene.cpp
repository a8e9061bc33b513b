// "velimGame", the timed level: the fight arena with the player's fighter against one opponent
// after another, under the level's clock. When the clock runs out (or the player falls) the panel
// stops the game; from there the player goes back to the second flow's menu or tries again.
#include "content/TimedLevelScene.h"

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
#include "game/TimeController.h"
#include "menus/GameplayPrefab.h"
#include "menus/MainScript.h"

namespace content {

using namespace screens;

void BuildTimedLevelScene() {
    BuildFightScene();
    // The level's clock below replaces the fight's round clock.
    if (auto* roundClock = engine::FindObjectOfType<game::TimeController>()) roundClock->SetEnabled(false);

    engine::GameObject* canvas = MakeCanvas("TimedLevelCanvas", 5);
    auto* clock = canvas->AddComponent<menus::MainScript>();
    // An in-game screen: the in-game native identifiers and the smart banner.
    canvas->AddComponent<menus::GameplayPrefab>();
    MakePanel(canvas, "TimeBack", {640, 670}, {260, 64}, engine::Color{0, 0, 0, 0.55f});
    clock->TimeText = MakeLabel(canvas, "TimeText", "00 : 00", 40, {640, 670}, {250, 60});
    clock->TimeText->fontStyle = engine::FontStyle::Bold;

    engine::GameObject* timeUp = MakeCanvas("Time_Up", 40);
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
    MakeButton(timeUp, "TimeUpRetry", "RETRY", {500, 300}, {220, 76}, kRed, leave("velimGame"));
    SetCancelButton(timeUp,
                    MakeButton(timeUp, "TimeUpMenu", "MENU", {780, 300}, {220, 76}, kGrey, leave("Main_Menu_Scene")));
    clock->Time_Up = timeUp;

    auto* waves = canvas->AddComponent<TimedLevelWaves>();
    waves->endPanel = timeUp;
    waves->endTitle = title;
    waves->waveText = MakeLabel(canvas, "WaveText", "", 26, {640, 620}, {300, 36});
}

}  // namespace content

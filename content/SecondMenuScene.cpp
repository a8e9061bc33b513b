// "Main_Menu_Scene", the second flow's menu: on to mode selection, or back to the fight flow's
// main menu.
#include "content/SecondMenuScene.h"

#include "content/detail/ScreenKit.h"
#include "content/detail/SecondFlowScreens.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "menus/MenuAudio.h"

namespace content {

using namespace screens;

void BuildSecondMenuScene() {
    MakeCamera(kNight);
    MakeScriptHolder();
    engine::GameObject* canvas = MakeSecondFlowCanvas("SecondMenuCanvas", "TIMED CHALLENGE");
    MakeButton(canvas, "StartButton", "START", {640, 380}, {360, 96}, kRed, [] {
        if (auto* audio = menus::MenuAudio::Find()) audio->PlayClick();
        engine::SceneManager::LoadScene("Mode_Selection_Scene");
    });
    SetCancelButton(canvas, MakeButton(canvas, "BackToFights", "BACK", {640, 240}, {260, 72}, kGrey,
                                       [] { engine::SceneManager::LoadScene("Main_Menu_myown"); }));
}

}  // namespace content

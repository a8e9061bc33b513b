// "Free_Mode_Selection": the free mode's screen with the menu music; back to mode selection.
#include "content/FreeModeScene.h"

#include "content/detail/ScreenKit.h"
#include "content/detail/SecondFlowScreens.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/StaticVariables.h"
#include "menus/Fee_Mode_GamePlay_Script.h"

namespace content {

using namespace screens;

void BuildFreeModeScene() {
    engine::GameObject* camera = MakeCamera(kNight);
    MakeScriptHolder();
    camera->AddComponent<menus::Fee_Mode_GamePlay_Script>();
    engine::GameObject* canvas = MakeSecondFlowCanvas("FreeModeCanvas", "FREE MODE");
    MakeLabel(canvas, "FreeModeText", "No clock: fight as long as you like.", 30, {640, 440}, {1000, 50});
    MakeButton(canvas, "FreeFight", "FIGHT", {640, 320}, {320, 96}, kRed, [] {
        // No level: the timed level runs without its clock.
        game::StaticVariables::MaxLevels = 0;
        engine::SceneManager::LoadScene("velimGame");
    });
    SetCancelButton(canvas, MakeButton(canvas, "FreeModeBack", "BACK", {120, 60}, {180, 64}, kGrey,
                                       [] { engine::SceneManager::LoadScene("Mode_Selection_Scene"); }));
}

}  // namespace content

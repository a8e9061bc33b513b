// "Mode_Selection_Scene": level mode or free mode, and back.
#include "content/ModeSelectionScene.h"

#include "content/detail/ScreenKit.h"
#include "content/detail/SecondFlowScreens.h"
#include "engine/ui/Button.h"
#include "menus/Mode_Selection_Script.h"

namespace content {

using namespace screens;

// The mode script is added before the buttons because their callbacks capture its pointer. The two
// large buttons lie evenly about x = 640: their inner edges are at 600 and 680, leaving a gap of
// 80.
void BuildModeSelectionScene() {
    engine::GameObject* camera = MakeCamera(kNight);
    MakeScriptHolder();
    auto* mode = camera->AddComponent<menus::Mode_Selection_Script>();
    engine::GameObject* canvas = MakeSecondFlowCanvas("ModeSelectionCanvas", "SELECT MODE");
    MakeButton(canvas, "LevelMode", "LEVEL MODE", {420, 360}, {360, 200}, kRed, [mode] { mode->Level_Mode_Pressed(); });
    MakeButton(canvas, "FreeMode", "FREE MODE", {860, 360}, {360, 200}, kBlue, [mode] { mode->Free_Mode_Pressed(); });
    // BACK doubles as the cancel button, so both ways out run the same handler.
    SetCancelButton(canvas, MakeButton(canvas, "ModeBack", "BACK", {120, 60}, {180, 64}, kGrey,
                                       [mode] { mode->Back_Button_Pressed(); }));
}

}  // namespace content

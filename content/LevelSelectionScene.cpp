// "Level_Selection_Scene": ten level buttons in two rows, a lock over each level not yet open,
// and the loading panel with its bar.
#include "content/LevelSelectionScene.h"

#include <string>

#include "content/detail/ScreenKit.h"
#include "content/detail/SecondFlowScreens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/LevelPlayerPrefab.h"
#include "menus/Level_Selection_Script.h"

namespace content {

using namespace screens;

// Builds the level picker and gives its widgets to one Level_Selection_Script on the camera. The
// script is created first because the level and BACK handlers capture its pointer; its lists and
// references are filled in as the widgets appear. Level taps go to LoadLevel and BACK goes to
// Back_Button_Pressed. The loading screen is a second canvas, handed over with its background and
// bar.
void BuildLevelSelectionScene() {
    engine::GameObject* camera = MakeCamera(kNight);
    MakeScriptHolder();
    auto* levels = camera->AddComponent<menus::Level_Selection_Script>();
    // Choosing a level here begins it: the "gp" interstitial.
    camera->AddComponent<menus::LevelPlayerPrefab>();
    engine::GameObject* canvas = MakeSecondFlowCanvas("LevelSelectionCanvas", "SELECT LEVEL");
    // Five columns 200 apart, two rows: i = 7 gives x = 240 + 200 * 2 = 640, y = 230 and level 8.
    for (int i = 0; i < 10; ++i) {
        const float x = 240.0f + 200.0f * static_cast<float>(i % 5);
        const float y = i < 5 ? 420.0f : 230.0f;
        const int level = i + 1;
        engine::Button* button = MakeButton(canvas, "Level" + std::to_string(level), std::to_string(level), {x, y},
                                            {160, 150}, kBlue, [levels, level] { levels->LoadLevel(level); });
        // A locked level: the padlock covers the number.
        engine::Image* lock = MakePanel(&button->gameObject(), "Lock" + std::to_string(level), {80, 75}, {160, 150},
                                        engine::Color{0.08f, 0.08f, 0.1f, 0.85f});
        // The body spans y 37 to 83 and the shackle 80 to 110, so they overlap by 3 units and
        // leave no gap.
        MakePanel(&lock->gameObject(), "LockBody", {80, 60}, {60, 46}, kGold);
        MakePanel(&lock->gameObject(), "LockShackle", {80, 95}, {36, 30}, kGrey);
        // Both lists grow once per turn, so index level - 1 is the same level in each: level 8
        // sits at 7.
        levels->Level_Buttons.push_back(&button->gameObject());
        levels->Locks.push_back(&lock->gameObject());
    }
    engine::Image* notice = MakePanel(canvas, "LockedNotice", {640, 110}, {760, 60}, kPanel);
    MakeLabel(&notice->gameObject(), "LockedNoticeText", "", 24, {380, 30}, {740, 52});
    levels->lockedNotice = &notice->gameObject();
    SetCancelButton(canvas, MakeButton(canvas, "LevelBack", "BACK", {120, 60}, {180, 64}, kGrey,
                                       [levels] { levels->Back_Button_Pressed(); }));

    engine::GameObject* loading = MakeCanvas("Loading_Image", 10);
    engine::Image* background = MakeFullPanel(loading, "Loading_Background", engine::Color{0.02f, 0.03f, 0.05f, 1});
    MakeLabel(loading, "LoadingCaption", "LOADING", 48, {640, 400}, {800, 80});
    MakePanel(loading, "LoadingBarBack", {640, 300}, {820, 34}, engine::Color{0.15f, 0.15f, 0.18f, 1});
    // Same centre as its backing but 14 narrower and 12 lower in height, which leaves a rim of 7
    // at the sides and 6 above and below.
    engine::Image* bar = MakePanel(loading, "Loading_Bar", {640, 300}, {806, 22}, kGold);
    levels->Loading_Image = loading;
    levels->Loading_Background = &background->gameObject();
    levels->Loading_Bar = bar;
}

}  // namespace content

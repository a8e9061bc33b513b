// The second flow's splash: the game's name over the arena lights while the settings are
// restored; it moves on to "Main_Menu_Scene" by itself.
#include "content/SplashScene.h"

#include "content/detail/ScreenKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/Splash_To_Main_Script.h"

namespace content {

using namespace screens;

void BuildSplashScene() {
    engine::GameObject* camera = MakeCamera(kNight);
    camera->AddComponent<menus::Splash_To_Main_Script>();
    engine::GameObject* canvas = MakeCanvas("SplashCanvas");
    MakeFullPanel(canvas, "SplashBackground", engine::Color{0.04f, 0.04f, 0.07f, 1});
    for (int i = 0; i < 5; ++i)
        MakePanel(canvas, "SplashLight" + std::to_string(i), {160.0f + 240.0f * static_cast<float>(i), 700}, {90, 40},
                  engine::Color{1.0f, 0.95f, 0.75f, 0.9f});
    MakeLabel(canvas, "SplashTitle", "RINGSIDE", 110, {640, 400}, {1200, 140}, engine::TextAnchor::MiddleCenter, kGold)
        ->fontStyle = engine::FontStyle::Bold;
    MakeLabel(canvas, "SplashSubtitle", "TIMED CHALLENGE", 40, {640, 290}, {1000, 60});
}

}  // namespace content

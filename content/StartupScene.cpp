// The start-up scene: the loading screen where the ad system comes up. The camera object carries
// the start-up behaviour and the privacy-text loader; the screen shows the game's splash picture,
// the loading bar with its words and the disclaimer, and holds the home-ad panel and the places
// of the native pop-up and the start-up native panels.
#include "content/StartupScene.h"

#include <memory>

#include "adsdk/startup/Corvixlocal.h"
#include "adsdk/startup/PopupView.h"
#include "adsdk/startup/PrivacyTextGetter.h"
#include "content/HouseAdPanels.h"
#include "content/detail/LoadingBarMotion.h"
#include "content/detail/ScreenKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

using namespace screens;

namespace {

std::shared_ptr<const engine::AnimatorController> LoadingBarController() {
    static std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto loaded = engine::AnimatorController::FromJson(R"({
            "name": "LoadingBar",
            "parameters": [ { "name": "Barspeed", "type": "float", "default": 0 } ],
            "defaultState": "Run",
            "states": [ { "name": "Run", "loop": true } ]
        })");
        if (!loaded.ok()) {
            engine::Debug::LogError("loading bar controller: " + loaded.error);
            return std::shared_ptr<const engine::AnimatorController>{};
        }
        return loaded.asset;
    }();
    return controller;
}

}  // namespace

void BuildStartupScene() {
    engine::GameObject* camera = MakeCamera(kNight);
    auto* startup = camera->AddComponent<ZelAdSdk::Corvixlocal>();
    auto* privacy = camera->AddComponent<ZelAdSdk::PrivacyTextGetter>();
    camera->AddComponent<menus::PopupView>();

    engine::GameObject* canvas = MakeCanvas("StartupCanvas");
    MakeFullPanel(canvas, "StartupBackground", kNight);
    engine::Image* splash = MakeFullPanel(canvas, "G_loadingsplash", engine::Color::white());
    splash->SetEnabled(false);
    privacy->G_loadingsplash = &splash->gameObject();

    MakeLabel(canvas, "StartupTitle", "RINGSIDE", 72, {640, 600}, {1000, 100})->fontStyle = engine::FontStyle::Bold;

    MakePanel(canvas, "LoadingBarBack", {640, 150}, {820, 34}, engine::Color{0.1f, 0.1f, 0.12f, 0.9f});
    engine::Image* bar = MakePanel(canvas, "LoadingBar", {640, 150}, {806, 22}, kGold);
    bar->SetFillAmount(0.0f);
    bar->gameObject().AddComponent<engine::Animator>()->runtimeAnimatorController = LoadingBarController();
    bar->gameObject().AddComponent<LoadingBarMotion>();
    startup->LoadingBar = &bar->gameObject();

    engine::Text* words = MakeLabel(canvas, "load_Text", "Loading...", 26, {640, 200}, {900, 40});
    startup->load_Text = words;

    engine::Image* disclaimer = MakePanel(canvas, "disclamerText", {640, 70}, {900, 90}, engine::Color::white());
    disclaimer->SetEnabled(false);
    disclaimer->gameObject().SetActive(false);
    startup->disclamerText = &disclaimer->gameObject();

    // The home-ad panel holds the house full-screen ad's place on this screen; it goes when the
    // device has no network.
    startup->panelhomead = MakeFullRect(canvas, "panelhomead");

    // The dimmed layer under the native pop-up dialog.
    engine::Image* popup = MakeFullPanel(canvas, "NativePopup", kShade);
    popup->gameObject().SetActive(false);
    startup->NativePopup = &popup->gameObject();

    // Places of the start-up native panels and the GIF loader, filled by the house ads.
    engine::GameObject* medium = MakeFullRect(canvas, "fbnativemedium");
    medium->SetActive(false);
    startup->fbnativemedium = medium;
    engine::GameObject* small = MakeRect(canvas, "fbnativesmall", {640, 360}, {600, 200});
    small->SetActive(false);
    startup->fbnativesmall = small;
    engine::GameObject* gif = engine::GameObject::Create("GifHandlerObj");
    gif->SetActive(false);
    startup->GifHandlerObj = gif;
    // House ads: the loaders and the two start-up native panels.
    FillStartupHouseAds(gif, medium, small);
}

}  // namespace content

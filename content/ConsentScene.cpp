// The first-run consent screen: the picture of the panel now showing (consent not given / given)
// with the tick box over it, the privacy text beside it and the OK button that records the
// answer and opens the start-up scene.
#include "content/ConsentScene.h"

#include "adsdk/startup/AdsConsentFirstController.h"
#include "adsdk/startup/Privacy_PolicyUIText.h"
#include "content/detail/ScreenKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

using namespace screens;

void BuildConsentScene() {
    engine::GameObject* camera = MakeCamera(kNight);
    engine::GameObject* canvas = MakeCanvas("ConsentCanvas");
    MakeFullPanel(canvas, "ConsentBackground", kNight);
    MakeLabel(canvas, "ConsentTitle", "Your privacy", 44, {640, 660}, {1100, 70})->fontStyle = engine::FontStyle::Bold;

    // The two pictures share one place; each panel is shown once its picture has loaded.
    engine::Image* untick = MakePanel(canvas, "consentad_untickpanel", {400, 350}, {640, 480}, engine::Color::white());
    engine::Image* tick = MakePanel(canvas, "consenttad_tickpanel", {400, 350}, {640, 480}, engine::Color::white());
    untick->SetEnabled(false);
    tick->SetEnabled(false);
    untick->gameObject().SetActive(false);
    tick->gameObject().SetActive(false);

    auto* controller = camera->AddComponent<ZelAdSdk::AdsConsentFirstController>();
    controller->consentad_untickpanel = &untick->gameObject();
    controller->consenttad_tickpanel = &tick->gameObject();

    // What OK will record, in words, beside the box that changes it.
    engine::Text* choice = MakeLabel(canvas, "ConsentChoice", "", 18, {400, 92}, {560, 30});
    auto sayChoice = [choice](bool ticked) {
        choice->text = ticked ? "OK records: ads personalised for you" : "OK records: ads not personalised";
    };
    sayChoice(false);

    // One tick box over both pictures: it stays usable when a picture is missing.
    engine::Button* tickBox =
        MakeButton(canvas, "TickButton", "[  ]  I agree to personalised ads", {400, 132}, {560, 50}, kBlue, {});
    tickBox->onClick.AddListener([controller, tickBox, sayChoice]() {
        const bool ticked = !controller->consentTicked;
        if (ticked) {
            controller->On_tickbutton();
        } else {
            controller->On_Untickbutton();
        }
        if (auto* caption = tickBox->GetComponentInChildren<engine::Text>())
            caption->text = ticked ? "[X]  I agree to personalised ads" : "[  ]  I agree to personalised ads";
        if (auto* face = tickBox->GetComponent<engine::Image>()) face->color = ticked ? kGreen : kBlue;
        sayChoice(ticked);
    });

    // The privacy text, read on the first launch.
    // The whole height between the title and OK: the text is at the smallest readable size.
    MakePanel(canvas, "PrivacyTextPanel", {1000, 375}, {520, 490}, kPanel);
    engine::Text* text =
        MakeLabel(canvas, "PrivacyText", "", 15, {1000, 375}, {490, 470}, engine::TextAnchor::UpperLeft);
    auto* privacy = camera->AddComponent<ZelAdSdk::Privacy_PolicyUIText>();
    privacy->privacyUI.push_back(text);

    MakeButton(canvas, "ConsentOkButton", "OK", {1000, 72}, {300, 90}, kRed,
               [controller] { controller->On_consentokbutton(); });
}

}  // namespace content

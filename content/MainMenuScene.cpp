// The main menu of the fight flow: Play, More Apps, Feedback and Exit (with its dialog), the
// privacy and consent panels, the first-run welcome / rate-us / daily-reward panels, and the way
// into the second menu flow. The panels are screens of their own over the menu, so the keys and
// the pad work the panel that is up.
#include "content/MainMenuScene.h"

#include "adsdk/startup/AdsConsentFirstController.h"
#include "adsdk/startup/InitializePanels.h"
#include "adsdk/startup/Privacy_PolicyUIText.h"
#include "content/CoinShop.h"
#include "content/HouseAdPanels.h"
#include "content/SettingsPanel.h"
#include "content/detail/ScreenKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/DailyRewardScript.h"
#include "menus/MainMenuPrefab.h"
#include "menus/MainMenu_myown.h"
#include "menus/RateMe.h"
#include "menus/WelcomeReward.h"
#include "menus/privacypolicy.h"
#include "services/DailyRewardsPanel.h"

namespace content {

using namespace screens;

namespace {

// A screen over the menu, hidden at first.
engine::GameObject* Overlay(const std::string& name, int order, engine::Vector2 size, const std::string& title) {
    // The suffix "Box" on the panel below is a contract with BoxOf, which finds the box by that
    // name. Title placement follows the size: a 620 x 300 box gets its title at {310, 260}, 580
    // wide.
    engine::GameObject* root = MakeCanvas(name, order);
    MakeFullPanel(root, name + "Shade", kShade);
    engine::Image* box = MakePanel(root, name + "Box", {640, 360}, size, kPanel);
    MakeLabel(&box->gameObject(), name + "Title", title, 36, {size.x * 0.5f, size.y - 40}, {size.x - 40, 56})
        ->fontStyle = engine::FontStyle::Bold;
    // Callers go on adding buttons and texts to the hidden overlay; whatever opens it later only
    // has to activate this root.
    root->SetActive(false);
    return root;
}

// The overlay's box, wherever the kit placed it under the overlay.
engine::GameObject* BoxOf(engine::GameObject* overlay) {
    // Depth-first search with its own stack instead of recursion. It starts at the overlay itself
    // and stops at the first object with the matching name.
    std::vector<engine::GameObject*> open{overlay};
    while (!open.empty()) {
        engine::GameObject* go = open.back();
        open.pop_back();
        if (go->name == overlay->name + "Box") return go;
        for (engine::GameObject* child : go->children()) open.push_back(child);
    }
    // With no match the caller still gets a usable parent, but its positions would then count from
    // the canvas corner instead of the box corner.
    return overlay;
}

}  // namespace

// Each script is created before the buttons whose handlers capture it, and receives its panels
// once they exist. Scripts that open or close a panel sit on the main canvas or the camera, not on
// the panel they control, so hiding a panel does not switch its script off. Only the privacy and
// calendar helpers live inside their panels.
void BuildMainMenuScene() {
    engine::GameObject* camera = MakeCamera(kNight);
    engine::GameObject::Create("EventSystem");
    camera->AddComponent<menus::MainMenuPrefab>();

    engine::GameObject* canvas = MakeCanvas("MainMenuCanvas");
    MakeFullPanel(canvas, "MenuBackground", engine::Color{0.09f, 0.05f, 0.08f, 1});
    // A ring seen from the stands: the apron, the canvas and three ropes.
    MakePanel(canvas, "RingApron", {640, 130}, {1100, 120}, engine::Color{0.32f, 0.06f, 0.08f, 1});
    MakePanel(canvas, "RingCanvas", {640, 200}, {1000, 60}, engine::Color{0.85f, 0.83f, 0.78f, 1});
    // Rope centres come out at y 250, 288 and 326; the middle one is near white, the outer two
    // red.
    for (int i = 0; i < 3; ++i)
        MakePanel(canvas, "RingRope" + std::to_string(i), {640, 250.0f + 38.0f * static_cast<float>(i)}, {1040, 6},
                  i == 1 ? engine::Color{0.92f, 0.92f, 0.95f, 1} : kRed);
    MakeLabel(canvas, "MenuTitle", "RINGSIDE", 96, {640, 600}, {1100, 120}, engine::TextAnchor::MiddleCenter, kGold)
        ->fontStyle = engine::FontStyle::Bold;

    auto* menu = canvas->AddComponent<menus::MainMenu_myown>();
    canvas->AddComponent<engine::AudioSource>();
    menu->buttonSound = engine::AudioClip::Load("ButtonClick");
    // The script's fields hold the button's GameObject, not the Button component, hence the
    // address taken from gameObject() here and below.
    menu->play =
        &MakeButton(canvas, "Play", "PLAY", {640, 440}, {360, 92}, kRed, [menu] { menu->Play(); })->gameObject();
    menu->moreapps = &MakeButton(canvas, "MoreApps", "MORE APPS", {440, 330}, {300, 72}, kBlue, [menu] {
                          menu->MoreApps();
                      })->gameObject();
    menu->feedback = &MakeButton(canvas, "Feedback", "FEEDBACK", {840, 330}, {300, 72}, kBlue, [menu] {
                          menu->FeedBack();
                      })->gameObject();
    engine::Button* exit = MakeButton(canvas, "Exit", "EXIT", {1180, 60}, {160, 64}, kGrey, [menu] { menu->Exit(); });
    menu->exitbt = &exit->gameObject();
    MakeButton(canvas, "SecondFlow", "TIMED LEVELS", {640, 230}, {300, 64}, kGold,
               [] { engine::SceneManager::LoadScene("Splash"); });
    MakeButton(canvas, "Training", "TRAINING", {640, 140}, {300, 64}, kBlue,
               [] { engine::SceneManager::LoadScene("Training"); });
    CoinShop::AddTo(canvas);
    // Made with an empty handler because the privacy view and its scripts do not exist yet; the
    // listener is added once they do.
    engine::Button* privacyButton = MakeButton(canvas, "PrivacyButton", "PRIVACY", {110, 60}, {180, 64}, kGrey, {});
    MakeButton(canvas, "SettingsButton", "SETTINGS", {320, 60}, {200, 64}, kGrey, [] { OpenSettingsPanel(); });

    // Exit dialog.
    engine::GameObject* exitDialog = Overlay("dialogexit", 20, {620, 300}, "Leave the ring?");
    // Positions count from the box's corner: YES covers x 60 to 280 and NO 340 to 560, an equal
    // margin of 60 on either side of the 620-wide box.
    MakeButton(BoxOf(exitDialog), "ButtonYes", "YES", {170, 70}, {220, 72}, kRed, [menu] { menu->ButtonYes(); });
    engine::Button* no =
        MakeButton(BoxOf(exitDialog), "ButtonNo", "NO", {450, 70}, {220, 72}, kGreen, [menu] { menu->ButtonNo(); });
    // Cancelling the dialog means NO, so backing out never confirms the exit.
    SetCancelButton(exitDialog, no);
    menu->dialogexit = exitDialog;
    // House ads: a switching mini icon on the menu, a native panel with the exit dialog.
    AddMenuMiniIcon(canvas, "MainMenuMiniIcon");
    // Parented to the overlay's root, not its box, because these positions are in canvas units:
    // the native panel covers x 15 to 315, just clear of the box's left edge at 330. As children
    // of the dialog they show and hide with it.
    AddDialogHouseAds(exitDialog, "ExitDialog", houseads::NativeAdtype::Exit, houseads::Adplacementtype::Exit);
    SetCancelButton(canvas, exit);

    // Privacy: the policy text, the privacy panel's picture with consent again / withdraw.
    engine::GameObject* privacyView = Overlay("PrivacyView", 10, {1120, 640}, "Privacy");
    engine::GameObject* privacyBox = BoxOf(privacyView);
    engine::Image* policyPicture =
        MakePanel(privacyBox, "PrivacyPanel", {300, 330}, {480, 440}, engine::Color::white());
    // Only the Image is disabled; the object stays active. The withdraw picture below has its
    // object switched off as well.
    policyPicture->SetEnabled(false);
    engine::Image* withdrawPicture =
        MakePanel(privacyBox, "WithdrawPanel", {300, 330}, {480, 440}, engine::Color::white());
    withdrawPicture->SetEnabled(false);
    // Both pictures occupy the same rectangle, so just one object may be active at a time. The
    // policy picture has the first turn, and the two consent buttons swap them.
    withdrawPicture->gameObject().SetActive(false);
    auto* pictures = privacyBox->AddComponent<ZelAdSdk::InitializePanels>();
    pictures->PrivacyPanel = &policyPicture->gameObject();
    pictures->WithdrawPanel = &withdrawPicture->gameObject();
    engine::Text* policy =
        MakeLabel(privacyBox, "PrivacyPolicyText", "", 14, {820, 340}, {540, 470}, engine::TextAnchor::UpperLeft);
    auto* policyText = privacyBox->AddComponent<ZelAdSdk::Privacy_PolicyUIText>();
    policyText->privacyUI.push_back(policy);
    auto* consent = privacyBox->AddComponent<ZelAdSdk::AdsConsentFirstController>();
    // What the game has recorded, said in words whenever it may have changed.
    engine::Text* consentStatus = MakeLabel(privacyBox, "ConsentStatus", "", 18, {820, 100}, {540, 30});
    // Asks for the recorded state on each call instead of remembering it. The handlers below each
    // keep a copy of this lambda, but every copy holds the same label pointer, so they all update
    // one text.
    auto sayConsent = [consentStatus] {
        consentStatus->text = ZelAdSdk::AdsConsentFirstController::ConsentGiven()
                                  ? "Recorded: consent given, ads are personalised"
                                  : "Recorded: no consent, ads are not personalised";
    };
    MakeButton(privacyBox, "WithdrawConsent", "WITHDRAW CONSENT", {300, 55}, {300, 64}, kRed,
               [consent, withdrawPicture, policyPicture, sayConsent] {
                   // The withdrawal goes first and the status line last, so the text is read after
                   // the change and not before it.
                   consent->On_withdraw();
                   withdrawPicture->gameObject().SetActive(true);
                   policyPicture->gameObject().SetActive(false);
                   sayConsent();
               });
    MakeButton(privacyBox, "GiveConsent", "GIVE CONSENT", {640, 55}, {300, 64}, kGreen,
               [consent, withdrawPicture, policyPicture, sayConsent] {
                   // The mirror of withdrawing: the policy picture returns, and the status is
                   // again read after the consent call.
                   consent->On_consentokMainbutton();
                   withdrawPicture->gameObject().SetActive(false);
                   policyPicture->gameObject().SetActive(true);
                   sayConsent();
               });
    auto* policyView = canvas->AddComponent<menus::privacypolicy>();
    policyView->scrollview = privacyView;
    policyView->privacyButton = &privacyButton->gameObject();
    // Closing tells two scripts: policyView about the exit button and policyText that the reading
    // has ended. It pairs with the opening listener below, which calls both as well.
    engine::Button* closePrivacy =
        MakeButton(privacyBox, "PrivacyClose", "CLOSE", {960, 55}, {220, 64}, kGrey, [policyView, policyText] {
            policyView->OnExitButtonClicked();
            policyText->PrivacyEnd();
        });
    policyView->crossbt = &closePrivacy->gameObject();
    SetCancelButton(privacyView, closePrivacy);
    // The status text is refreshed before the view opens, so it is current even if consent changed
    // since the last visit.
    privacyButton->onClick.AddListener([policyView, policyText, sayConsent] {
        sayConsent();
        policyView->OnPrivacyButtonClicked();
        policyText->OnPrivacyClick();
    });

    // Welcome, rate-us and daily-reward panels.
    auto* welcome = canvas->AddComponent<menus::WelcomeReward>();
    // Orders 30, 31 and 32 place the three first-run panels over the privacy view (10) and the
    // exit dialog (20).
    engine::GameObject* welcomePanel = Overlay("Welcome", 30, {700, 380}, "Welcome to Ringside!");
    MakeLabel(BoxOf(welcomePanel), "WelcomeText", "Here are 500 coins to start your career.", 26, {350, 210},
              {640, 80});
    // The 500 passed here and the 500 in the welcome text are separate literals; change them
    // together.
    SetCancelButton(welcomePanel, MakeButton(BoxOf(welcomePanel), "CollectReward", "COLLECT", {350, 70}, {280, 76},
                                             kGold, [welcome] { welcome->GetReward(500); }));
    engine::GameObject* ratePanel = Overlay("RatePanel", 31, {700, 380}, "Enjoying Ringside?");
    auto* rate = canvas->AddComponent<menus::RateMe>();
    rate->RatePanel = ratePanel;
    MakeLabel(BoxOf(ratePanel), "RateText", "Rate us on the store - it helps a lot!", 26, {350, 210}, {640, 80});
    MakeButton(BoxOf(ratePanel), "RateNow", "RATE NOW", {200, 70}, {260, 76}, kGold, [rate] { rate->RateNow(); });
    SetCancelButton(ratePanel, MakeButton(BoxOf(ratePanel), "RateLater", "LATER", {500, 70}, {220, 76}, kGrey,
                                          [rate] { rate->RateLater(); }));

    // Built by hand instead of through Overlay, since it has no title; it therefore repeats the
    // shade and the initial hiding itself. BoxOf would find no box here and return the canvas.
    engine::GameObject* dailyPanel = MakeCanvas("DailyRewardPanel", 32);
    MakeFullPanel(dailyPanel, "DailyRewardShade", kShade);
    engine::Image* calendar = MakePanel(dailyPanel, "DailyRewardCalendar", {640, 360}, {960, 440}, kPanel);
    calendar->gameObject().AddComponent<services::DailyRewardsPanel>();
    dailyPanel->SetActive(false);
    auto* daily = canvas->AddComponent<menus::DailyRewardScript>();
    daily->DailyReward = dailyPanel;
    engine::Button* dailyButton = MakeButton(canvas, "DailyRewardButton", "DAILY REWARD", {1130, 660}, {240, 64},
                                             kGreen, [daily] { daily->OnDailyRewardButtonClicked(); });
    // Starts hidden; its object is handed to the welcome script below.
    dailyButton->gameObject().SetActive(false);

    // These references are filled last because the rate and daily panels are built after the
    // welcome script, which had to exist earlier for the COLLECT handler. A panel added to this
    // sequence needs its pointer set here too.
    welcome->Welcome = welcomePanel;
    welcome->Rate = ratePanel;
    welcome->DailyRewardButton = &dailyButton->gameObject();
    welcome->DailyRewardPanel = dailyPanel;
}

}  // namespace content

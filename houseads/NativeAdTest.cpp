/*
 * Takes a native ad panel from being enabled to a shown ad or a fallback. setUp either asks for
 * the AdMob big banner or starts a short real-time wait that leads through showfbNative to LoadAd.
 * Each failed load moves on to the next ad ID by means of check1 and check2, and when these run
 * out the big banner or the GIF child may take over. admobFail and fbFail record which source has
 * failed in this round, so the two do not keep handing over to each other. Disabling the panel
 * drops the ad and marks the setup to be repeated.
 */
#include "houseads/NativeAdTest.h"

#include "adsdk/AdIDs.h"
#include "adsdk/CorvixAds.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/LogText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "houseads/FullInster_ImageController.h"
#include "houseads/HouseAdStartupCalls.h"
#include "mediation/ScreenAdCalls.h"
#include "services/AudienceNetworkNativeAd.h"

namespace houseads {

namespace {

using ZelAdSdk::AdIDs;
using ZelAdSdk::CorvixAds;

constexpr int kStartupScene = 1;
constexpr float kShowDelay = 2.0f;
constexpr float kButtonLock = 7.0f;
constexpr float kCoverStep = 0.3f;
// Twelve steps of 0.3 s make a cover delay of about 3.6 s.
constexpr int kCoverSteps = 12;

// Compares enum positions, so the in-game placements must stay declared together from Pause to
// TimeUp; a value inserted between them counts as an in-game panel too.
bool inGamePanel(Adplacementtype p) {
    const auto v = static_cast<int>(p);
    return v >= static_cast<int>(Adplacementtype::Pause) && v <= static_cast<int>(Adplacementtype::TimeUp);
}

// The IDs are in the order LoadAd tries them: custom, plain, all. A null pointer means the type
// has no ID at that step, and LoadAd then leaves nativeID as it was.
struct IdSet {
    const ZelAdSdk::OptionalText* custom;
    const ZelAdSdk::OptionalText* plain;
    const ZelAdSdk::OptionalText* all;
};

IdSet idsFor(NativeAdtype type) {
    switch (type) {
        case NativeAdtype::Panel:
        case NativeAdtype::Exit:
            return {&AdIDs::FBNativeExitID_Custom, &AdIDs::FBNativeExitID, &AdIDs::FBNativeExitID_All};
        case NativeAdtype::Levelloading:
            return {&AdIDs::FBNativeLoadingID_Custom, &AdIDs::FBNativeLoadingID, &AdIDs::FBNativeLoadingID_All};
        case NativeAdtype::Success:
            return {&AdIDs::FBNativeSucessID_Custom, &AdIDs::FBNativeSucessID, &AdIDs::FBNativeSucessID_All};
        case NativeAdtype::Fail:
            return {&AdIDs::FBNativeFailID_Custom, &AdIDs::FBNativeFailID, &AdIDs::FBNativeFailID_All};
        case NativeAdtype::Pause:
            return {&AdIDs::FBNativePauseID_Custom, &AdIDs::FBNativePauseID, &AdIDs::FBNativePauseID_All};
        case NativeAdtype::FullScreen:
            // The two null entries are not reached from showfbNative, which sets both checks
            // before loading a full-screen ad, so LoadAd goes straight to the last one.
            return {nullptr, nullptr, &AdIDs::FBNativeFullScreenID};
        // Types without a set of their own, such as Simple and StartSplash, share the general IDs.
        default:
            return {&AdIDs::FBNativeID_Custom, &AdIDs::FBNativeID, &AdIDs::FBNativeID_All};
    }
}

// The fill switch of a panel type that loads on its own first attempt; nothing for the others.
std::optional<bool> fillFlag(NativeAdtype type) {
    switch (type) {
        case NativeAdtype::StartSplash:
            return CorvixAds::FBSplashFill;
        case NativeAdtype::Levelloading:
            return CorvixAds::FBLevelFill;
        case NativeAdtype::Exit:
            return CorvixAds::FBExitFill;
        case NativeAdtype::Pause:
            return CorvixAds::FBPauseFill;
        case NativeAdtype::Fail:
            return CorvixAds::FBFailFill;
        case NativeAdtype::Success:
            return CorvixAds::FBSucessFill;
        default:
            return std::nullopt;
    }
}

// The AdMob large-banner failure handler runs this on its own object; the panel's own 2-second
// wait is started on the panel, so it ends with the panel.
engine::Routine readyToNativeOnPanel(engine::Ref<NativeAdTest> panel) {
    if (panel) panel->StartCoroutine(panel->ReadyToNative(), "ReadyToNative");
    co_return;
}

template <class T>
void setShown(const engine::Ref<T>& ref, bool shown) {
    if (ref) ref->gameObject().SetActive(shown);
}

}  // namespace

NativeAdTest::NativeAdTest() = default;
NativeAdTest::~NativeAdTest() { disposeAd(); }

// Resetting the handle makes repeated calls harmless, which matters because OnDisable, OnDestroy
// and the destructor all come here, and LoadAd does so before each new ad.
void NativeAdTest::disposeAd() {
    if (nativeAd) nativeAd->Dispose();
    nativeAd.reset();
}

// Inactive children are searched too, because the GIF object is switched off between uses. It is
// found by its exact name, so renaming it in the scene leaves the panel without this fallback.
engine::GameObject* NativeAdTest::gifSplash() const {
    for (auto* t : GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject().name == "GifSplash") return &t->gameObject();
    return nullptr;
}

bool NativeAdTest::inStartupScene() const { return engine::SceneManager::GetActiveScene().buildIndex == kStartupScene; }

// Hides the parts and makes the background transparent but keeps the panel object active:
// deactivating it would run OnDisable, which stops the coroutines and disposes the ad.
void NativeAdTest::off_childgameobject() {
    if (adChoices) adChoices->gameObject().SetActive(false);
    setShown(socialContext, false);
    setShown(advertiserName, false);
    setShown(body, false);
    setShown(sponsored, false);
    setShown(callToActionButton, false);
    if (auto* background = GetComponent<engine::Image>()) background->color = {0, 0, 0, 0};
}

void NativeAdTest::on_childgameobject() {
    if (adChoices) adChoices->gameObject().SetActive(true);
    setShown(socialContext, true);
    setShown(sponsored, true);
    setShown(advertiserName, true);
    setShown(body, true);
    setShown(callToActionButton, true);
    // Full screen gets 250/255, about 0.98 and nearly opaque; other placements get 150/255, about
    // 0.59.
    const float alpha = (Adplace == Adplacementtype::FullScreen ? 250.0f : 150.0f) / 255.0f;
    if (auto* background = GetComponent<engine::Image>())
        background->color = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, alpha};
}

// Acts on the panel set up last, whichever object reports the failure. admobFail is set first so
// that a later native failure in this round goes to the GIF and does not ask for the banner again.
void NativeAdTest::BigBannerFailed(engine::Behaviour& host) {
    NativeAdTest* panel = native_ins.get();
    if (!panel) return;
    panel->admobFail = true;
    if (panel->fbFail)
        panel->showGif();
    else
        host.StartCoroutine(readyToNativeOnPanel(engine::Ref<NativeAdTest>(panel)), "ReadyToNative");
}

void NativeAdTest::Awake() { setUp(); }

void NativeAdTest::OnEnable() {
    // Awake does the first setup; reload, set in OnDisable, makes a later enable repeat it.
    if (!reload) return;
    engine::Debug::Log("enable");
    reload = false;
    setUp();
}

void NativeAdTest::OnDisable() {
    // A rectangle asked for by this panel (a pause or result dialog's) goes with it, so nothing is
    // left over the fight when the dialog closes.
    if (bigBannerFlag()) mediation::screen::HideBigBannerHelper();
    IsPanelShowing = false;
    // Ends a pending show delay or cover delay, which could otherwise go on to present an ad for a
    // panel that is no longer up.
    StopAllCoroutines();
    mediation::screen::SetNativeBannerCheck(false);
    reload = true;
    if (auto* gif = gifSplash()) gif->SetActive(false);
    disposeAd();
}

void NativeAdTest::OnDestroy() { disposeAd(); }

// No value means the type has no big-banner switch, while false means it has one that is off.
// OnDisable tests only for the presence of a switch, so it hides the rectangle in both the on and
// off cases; the other callers look at the value as well.
std::optional<bool> NativeAdTest::bigBannerFlag() const {
    switch (nativetype) {
        case NativeAdtype::Exit:
        case NativeAdtype::Success:
        case NativeAdtype::Fail:
        case NativeAdtype::Pause:
            return CorvixAds::AdmobBigBannerPanel;
        case NativeAdtype::Levelloading:
            return CorvixAds::AdmobBigBannerLoading;
        case NativeAdtype::StartSplash:
            return CorvixAds::AdmobBigBannerSplash;
        default:
            return std::nullopt;
    }
}

void NativeAdTest::setUp() {
    off_childgameobject();
    admobFail = false;
    fbFail = false;
    // Registered before the native_Start test, so even a panel that loads nothing itself becomes
    // the one BigBannerFailed acts on.
    native_ins = this;
    if (!native_Start) return;
    IsPanelShowing = true;
    // The object's tag decides the priority. With any answer other than "admob" or "fb", the panel
    // stays up with its parts hidden and nothing is requested.
    const std::string priority = mediation::screen::NativePriority(gameObject().tag);
    if (priority == "admob") {
        if (CorvixAds::FBBtnInteractableFill && is_curr_panel) makeButtonsInteractable();
        off_childgameobject();
        // With the banner switched off, globally or for this type, the native ad is tried at once.
        // With it on, only the banner is requested here, and the native ad gets its turn through
        // BigBannerFailed.
        if (!CorvixAds::AdmobBigBanner) {
            startReadyToNative();
            return;
        }
        const auto flag = bigBannerFlag();
        if (!flag) return;  // Simple, Splashloading, Panel, FullScreen
        if (!*flag) {
            startReadyToNative();
            return;
        }
        if (nativetype == NativeAdtype::Levelloading)
            engine::Debug::Log("Loading Banner");
        else if (nativetype != NativeAdtype::StartSplash)
            engine::Debug::Log("Panel Banner");
        mediation::screen::RequestBigBanner();
    } else if (priority == "fb") {
        startReadyToNative();
    }
}

void NativeAdTest::startReadyToNative() { StartCoroutine(ReadyToNative(), "ReadyToNative"); }

engine::Routine NativeAdTest::ReadyToNative() {
    // Real seconds keep counting while game time is stopped, as it may be under a pause dialog.
    co_await engine::WaitForSecondsRealtime{kShowDelay};
    if (!IsPanelShowing) co_return;
    if (FullInster_ImageController::HomeadIsShowing)
        nativeShowing = true;  // the picture's buttons show this panel when it goes
    else
        showfbNative();
}

void NativeAdTest::showfbNative() {
    mediation::screen::SetBigBannerShowing(false);
    // Must come before the button lock and the delay test below, as both read is_curr_panel.
    if (inGamePanel(Adplace)) {
        is_curr_panel = true;
        mediation::screen::SetPanelActivate(true);
    }
    if (CorvixAds::FBBtnInteractableFill && is_curr_panel) lockButtons();
    off_childgameobject();
    if (callToActionButton) {
        const bool delayed = (CorvixAds::FBDelayFill &&
                              (Adplace == Adplacementtype::SplashLeft || Adplace == Adplacementtype::FullScreen ||
                               Adplace == Adplacementtype::LoadingLeft)) ||
                             (CorvixAds::FBDelayPanelFill && is_curr_panel);
        // Set after lockButtons, which may have switched this button off with the rest. For
        // example, FullScreen with FBDelayFill on starts with the button off; with both delay
        // switches off it can be pressed at once.
        callToActionButton->interactable = !delayed;
    }
    switch (nativetype) {
        case NativeAdtype::Splashloading:
            // With the switch on, this type loads no ad and shows the GIF child in its place. With
            // it off, control reaches the failure handling below the switch.
            if (CorvixAds::FBloadingFill) {
                if (inStartupScene() && Adplace == Adplacementtype::SplashRight)
                    HouseAdStartupCalls::SetNextSceneTimer(5);
                if (auto* gif = gifSplash()) {
                    off_childgameobject();
                    gif->SetActive(true);
                }
                return;
            }
            break;
        case NativeAdtype::Simple:
            // Setting both checks makes LoadAd take the last ID of the set, so a single failure
            // leads directly to the fallbacks.
            check1 = check2 = true;
            LoadAd();
            return;
        case NativeAdtype::Panel:
            if (!CorvixAds::FBpanelFill) {
                off_childgameobject();
                if (auto* gif = gifSplash()) gif->SetActive(true);
                return;
            }
            firstAttempt();
            return;
        default:
            // A type without a switch and one whose switch is off are treated alike.
            if (fillFlag(nativetype).value_or(false)) {
                firstAttempt();
                return;
            }
            break;
    }
    // No fill switch on: a single last attempt for the full-screen panel, none for the others.
    check1 = check2 = true;
    // Calling the failure handler directly with both checks set skips the retries and goes to the
    // big banner or GIF; the text passed is ignored.
    if (nativetype == NativeAdtype::FullScreen)
        LoadAd();
    else
        event_failnativeAD("GAMEOBjEctFAlse");
}

void NativeAdTest::firstAttempt() {
    check1 = false;
    check2 = false;
    LoadAd();
}

// Both checks false select the custom ID, check1 alone the plain one, and both the last one. An ID
// that has no value becomes an empty string.
void NativeAdTest::LoadAd() {
    const IdSet ids = idsFor(nativetype);
    const ZelAdSdk::OptionalText* chosen = !check1 ? ids.custom : (!check2 ? ids.plain : ids.all);
    if (chosen) nativeID = chosen->value_or("");
    engine::Debug::Log("FBID +++++++++++++++++++  nativeID " + engine::LogText(nativeID));
    disposeAd();
    nativeAd = services::AudienceNetwork::NativeAd::Create(nativeID);
    nativeAd->RegisterGameObject(&gameObject());
    const engine::Ref<NativeAdTest> self(this);
    // The ad outlives nothing it points at: callbacks go through a checked handle.
    nativeAd->NativeAdDidLoad = [self] {
        if (self) self->onAdLoaded();
    };
    nativeAd->NativeAdDidFailWithError = [self](const std::string& error) {
        if (!self) return;
        engine::Debug::Log("Native ad failed to load with error: " + engine::LogText(error));
        self->event_failnativeAD(error);
    };
    nativeAd->NativeAdWillLogImpression = [] {};
    nativeAd->NativeAdDidClick = [] {};
    // Comes last so that the callbacks are in place however soon the answer arrives.
    nativeAd->LoadAd();
}

// After firstAttempt this allows three loads: the custom ID fails and sets check1, the plain one
// fails and sets check2, and a failure of the last one falls through to the fallbacks.
void NativeAdTest::event_failnativeAD(const std::string&) {
    if (!check1) {
        check1 = true;
        LoadAd();
        return;
    }
    if (!check2) {
        check2 = true;
        LoadAd();
        return;
    }
    if (CorvixAds::FBBtnInteractableFill && is_curr_panel) makeButtonsInteractable();
    off_childgameobject();
    if (inStartupScene() && Adplace == Adplacementtype::SplashLeft) HouseAdStartupCalls::ShowSecondSplash();
    // Set before the banner is requested: if that fails too, BigBannerFailed sees it and shows the
    // GIF, and does not start the native ad again.
    fbFail = true;
    // The banner is asked for only if it has not already failed in this round. When the type's own
    // switch is off, control falls through to the GIF.
    if (!admobFail && CorvixAds::AdmobBigBanner) {
        const auto flag = bigBannerFlag();
        if (!flag) return;  // Simple, Splashloading, Panel and FullScreen show nothing more
        if (*flag) {
            mediation::screen::RequestBigBanner();
            return;
        }
    }
    showGif();
}

void NativeAdTest::onAdLoaded() {
    nativeAd->RegisterGameObjectForInteraction(
        mediaView.get(), callToActionButton ? &callToActionButton->gameObject() : nullptr, iconImage.get());
    NativeLoaded = true;
    nativeAd->fbAd_isload = true;
    engine::Debug::Log("---Images loaded.");
    count_coverdelaytime = 0;
    if (inStartupScene() && Adplace == Adplacementtype::SplashLeft) HouseAdStartupCalls::SetNextSceneTimer(8);
    on_childgameobject();
    if (adChoices) adChoices->SetAd(nativeAd);
    if (advertiserName) advertiserName->text = nativeAd->AdvertiserName;
    if (socialContext) socialContext->text = nativeAd->SocialContext;
    if (body) body->text = nativeAd->Body;
    if (sponsored) sponsored->text = nativeAd->SponsoredTranslation;
    if (callToActionButton)
        if (auto* label = callToActionButton->GetComponentInChildren<engine::Text>(true))
            label->text = nativeAd->CallToAction;
    // This differs from the button test in showfbNative: LoadingLeft follows FBDelayLoadingFill
    // here, and FullScreen is not listed.
    const bool delayed = (Adplace == Adplacementtype::SplashLeft && CorvixAds::FBDelayFill) ||
                         (CorvixAds::FBDelayPanelFill && is_curr_panel) ||
                         (CorvixAds::FBDelayLoadingFill && Adplace == Adplacementtype::LoadingLeft);
    if (delayed)
        StartCoroutine(coverDelay(), "coverDelay");
    else
        event_sucessnativeAD();
}

engine::Routine NativeAdTest::coverDelay() {
    // The counter is a member that onAdLoaded sets to zero; starting this routine without that
    // reset would end the delay early or skip it.
    while (count_coverdelaytime < kCoverSteps) {
        co_await engine::WaitForSecondsRealtime{kCoverStep};
        ++count_coverdelaytime;
    }
    event_sucessnativeAD();
}

void NativeAdTest::event_sucessnativeAD() {
    // The left splash in the startup scene only sets the scene timer; elsewhere the native ad
    // takes the place of the ordinary banner, which is hidden.
    if (!inStartupScene() || Adplace != Adplacementtype::SplashLeft) {
        mediation::screen::SetNativeBannerCheck(true);
        mediation::screen::HideBanner();
    } else if (!HouseAdStartupCalls::SetNextSceneTimer(8)) {
        engine::Debug::LogError("main camera or corvixal not found");
    }
    on_childgameobject();
    // The 7 s lock began in showfbNative, before loading. With FBDelayPanelFill on, 3.6 s of cover
    // plus 4 s here make 7.6 s, so the lock's own timer ends first; with it off, an ad that loads
    // within 5 s frees the buttons sooner.
    if (is_curr_panel) unlockButtonsAfter(CorvixAds::FBDelayPanelFill ? 4.0f : 2.0f);
}

// The callers have already hidden the ad's parts, so only the GIF child is left to see; without
// such a child the panel stays blank.
void NativeAdTest::showGif() {
    mediation::screen::SetBigBannerShowing(false);
    mediation::screen::SetNativeBannerCheck(false);
    if (auto* gif = gifSplash()) gif->SetActive(true);
}

void NativeAdTest::lockButtons() {
    // The list is rebuilt on each lock, and makeButtonsInteractable goes through this same list,
    // so a button created after the lock is touched by neither.
    btn_Array.clear();
    for (auto* b : engine::FindObjectsOfType<engine::Button>()) {
        b->interactable = false;
        btn_Array.emplace_back(b);
    }
    unlockButtonsAfter(kButtonLock);
}

// Each unlock runs on its own: the lock's 7 s and the success's 2 s or 4 s, whichever ends first.
void NativeAdTest::unlockButtonsAfter(float seconds) { StartCoroutine(unlockAfter(seconds), "btnunlock"); }

engine::Routine NativeAdTest::unlockAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (CorvixAds::FBBtnInteractableFill && is_curr_panel) makeButtonsInteractable();
}

void NativeAdTest::makeButtonsInteractable() {
    // A button may be destroyed during the wait, hence the check. The list is kept, so the second
    // of two overlapping unlocks just repeats the same setting.
    for (auto& b : btn_Array)
        if (b) b->interactable = true;
}

// The ad's own link is used only when the panel has no adChoices object, and an empty link opens
// nothing.
void NativeAdTest::openAdchoicelink() {
    if (adChoices)
        adChoices->OpenLink();
    else if (nativeAd && !nativeAd->AdChoicesLinkURL.empty())
        engine::Application::OpenURL(nativeAd->AdChoicesLinkURL);
}

void NativeAdTest::on_smartbanner() { mediation::screen::RequestSmartBanner(); }

}  // namespace houseads

/*
 * Loads one Audience Network interstitial at a time and steps to another identifier when a load
 * fails. loadinterstitial replaces the ad object, wires its callbacks and starts the request,
 * using check1 and check2 as they stand. LoadInterstitial clears both first and so begins a new
 * cycle. The failure callback sets one flag and loads again, which gives at most three requests
 * per cycle.
 */
#include "mediation/AdsFBInterstitialController.h"

#include "adsdk/AdIDs.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/platform/LogText.h"

namespace mediation {

using engine::Debug;
using ZelAdSdk::AdIDs;

namespace {
// Attempt 1 while check1 is false, 2 while only check1 is set, 3 when both are.
const ZelAdSdk::OptionalText& identifier(std::int32_t selector, bool check1, bool check2) {
    // With check1 set and check2 clear the attempt is 2, so selector 1 yields FBInterExitID.
    // check2 counts only once check1 is set.
    const int attempt = !check1 ? 1 : !check2 ? 2 : 3;
    if (selector == 2)
        return attempt == 1   ? AdIDs::FBInterPanel_CustomID
               : attempt == 2 ? AdIDs::FBInterPanelID
                              : AdIDs::FBInterPanel_AllID;
    if (selector == 1)
        return attempt == 1   ? AdIDs::FBInterExit_CustomID
               : attempt == 2 ? AdIDs::FBInterExitID
                              : AdIDs::FBInterExit_AllID;
    return attempt == 1 ? AdIDs::FBInter_CustomID : attempt == 2 ? AdIDs::FBInterID : AdIDs::FBInter_AllID;
}
}  // namespace

void AdsFBInterstitialController::Awake() {
    instance = engine::Ref<AdsFBInterstitialController>(this);
    engine::DontDestroyOnLoad(&gameObject());
}

void AdsFBInterstitialController::Start() {
    isLoaded = false;
    check1 = false;
    check2 = false;
    loadinterstitial();
}

void AdsFBInterstitialController::OnDestroy() {
    if (interstitialAd) interstitialAd->Dispose();
    interstitialAd = nullptr;
    Debug::Log("InterstitialAdTest was destroyed!");
}

void AdsFBInterstitialController::LoadInterstitial() {
    check1 = false;
    check2 = false;
    loadinterstitial();
}

void AdsFBInterstitialController::loadinterstitial() {
    if (interstitialAd) {
        Debug::Log("DISPOSE");
        interstitialAd->Dispose();
    }
    // The identifier is kept in a member so that the failure callback can log which one failed.
    interID = identifier(fb_idSelector, check1, check2).value_or("");
    interstitialAd = services::AudienceNetworkFullScreenAd::CreateInterstitial(interID);
    interstitialAd->Register(name());
    // The callbacks hold a reference and test it before use, because the SDK may answer after the
    // component is destroyed.
    engine::Ref<AdsFBInterstitialController> self(this);
    interstitialAd->DidLoad = [self] {
        Debug::Log("Interstitial ad loaded.");
        if (!self) return;
        self->isLoaded = true;
        // A success clears the attempt flags, so the next load starts again from the first
        // identifier.
        self->check1 = false;
        self->check2 = false;
    };
    interstitialAd->DidFailWithError = [self](const std::string& error) {
        if (!self) return;
        self->isLoaded = false;
        Debug::Log("Interstitial ad failed to load with error:-" + engine::LogText(self->interID) +
                   "-:" + engine::LogText(error));
        // The first failure sets check1 and loads the second identifier, the next sets check2 and
        // loads the third. A third failure loads nothing and leaves both flags set until a new
        // cycle clears them.
        if (!self->check1) {
            self->check1 = true;
            self->loadinterstitial();
        } else if (!self->check2) {
            self->check2 = true;
            self->loadinterstitial();
        }
    };
    interstitialAd->WillLogImpression = [] { Debug::Log("Interstitial ad logged impression."); };
    interstitialAd->DidClick = [] { Debug::Log("Interstitial ad clicked."); };
    interstitialAd->ActivityDestroyed = [] {
        Debug::Log("Interstitial activity destroyed without being closed first.");
        Debug::Log("Game should resume.");
    };
    // The request goes out last, so its answer finds the handlers in place.
    interstitialAd->LoadAd();
}

void AdsFBInterstitialController::ShowInterstitial() {
    if (isLoaded) {
        Debug::Log("show fb interestitial");
        // The flag is cleared before showing, so the same ad is not reported as ready again.
        isLoaded = false;
        check1 = false;
        check2 = false;
        if (interstitialAd) interstitialAd->Show();
    }
    check1 = false;
    check2 = false;
    loadinterstitial();
}

}  // namespace mediation

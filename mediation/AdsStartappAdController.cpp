/*
 * Loads and shows StartApp ads and connects them to the mediation manager. Start builds the
 * listeners that the later load and show calls pass to the client, then requests the first
 * interstitial unless AD_DisableStartApp is set. Interstitials wait behind is_interstAvailable
 * until they are shown, whereas a rewarded video is shown from its own load callback and pays its
 * reward when it completes. StartAppBinding offers both to the manager through the component that
 * Awake publishes.
 */
#include "mediation/AdsStartappAdController.h"

#include "adsdk/CorvixAds.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/NetworkTable.h"

namespace mediation {

using engine::Debug;
using services::StartAppClient;
using ZelAdSdk::CorvixAds;

void AdsStartappAdController::Awake() {
    instance = engine::Ref<AdsStartappAdController>(this);
    engine::DontDestroyOnLoad(&gameObject());
}

void AdsStartappAdController::Start() {
    // The listeners outlive this method, so those that touch members hold a Ref and test it first.
    engine::Ref<AdsStartappAdController> self(this);
    adEventListener = std::make_shared<services::StartAppAdEventListener>();
    adEventListener->onReceiveAd = [self] {
        if (self) self->is_interstAvailable = true;
        Debug::Log("Ad received");
    };
    adEventListener->onFailedToReceiveAd = [self] {
        if (self) self->is_interstAvailable = false;
        Debug::Log("Ad failed to receive");
    };
    // Rewarded videos need a load listener of their own: with the interstitial's listener, a
    // loaded video would raise is_interstAvailable instead of being shown.
    adEventListenervideo = std::make_shared<services::StartAppAdEventListener>();
    adEventListenervideo->onReceiveAd = [] {
        // The rewarded video shows itself as soon as it has arrived.
        StartAppClient::showAd();
        Debug::Log("Ad received reward video");
    };
    adEventListenervideo->onFailedToReceiveAd = [] { Debug::Log("Ad failed to receive rewardvideo"); };
    videoListener = std::make_shared<services::StartAppVideoListener>();
    // The reward depends on the video running to its end; loading or displaying it gives nothing.
    // The manager is paid even if this component has gone, as only the flag needs self.
    videoListener->onVideoCompleted = [self] {
        if (self) self->is_videocomplete = true;
        if (auto* m = AdsMainManagerController::instance.get()) m->give_Reward();
        Debug::Log("Rewarded Video Completed");
    };
    adDisplayListener = std::make_shared<services::StartAppDisplayListener>();
    adDisplayListener->adHidden = [] { Debug::Log("Ad Hidden"); };
    adDisplayListener->adDisplayed = [] { Debug::Log("Ad Displayed"); };
    adDisplayListener->adClicked = [] { Debug::Log("Ad Clicked"); };
    StartAppClient::setVideoListener(videoListener);
    // The flags are reset before the first request so that its result cannot be overwritten by the
    // reset.
    is_interstAvailable = false;
    is_videoAvailble = false;
    is_videocomplete = false;
    if (!CorvixAds::AD_DisableStartApp) request_interstad();
}

void AdsStartappAdController::request_interstad() {
    if (CorvixAds::AD_DisableStartApp) return;
    StartAppClient::loadAd(services::StartAppAdMode::FullPage, adEventListener);
}

// Starts loading the next interstitial right after showing the current one, so callers need no
// separate request. It does not check is_interstAvailable; that is left to the caller, through
// interstitialReady().
void AdsStartappAdController::show_interestitialad() {
    if (CorvixAds::AD_DisableStartApp) return;
    // The flag stays as it is: the next load result sets it.
    StartAppClient::showAd(adDisplayListener);
    request_interstad();
}

// In effect a request to play: when the load succeeds, adEventListenervideo shows the video
// without any further call.
void AdsStartappAdController::request_rewardvideoad() {
    if (CorvixAds::AD_DisableStartApp) return;
    StartAppClient::loadAd(services::StartAppAdMode::RewardedVideo, adEventListenervideo);
}

void AdsStartappAdController::show_rewardad() {
    if (CorvixAds::AD_DisableStartApp) return;
    StartAppClient::showAd(adDisplayListener);
    is_videoAvailble = false;
}

}  // namespace mediation

namespace mediation {

namespace {
// Forwards the manager's calls to the component and treats a missing component as nothing ready.
// enabled() reflects the disable switch, and showSplash() goes straight to the client, so it needs
// no component.
class StartAppBinding : public AdNetworkAdapter {
public:
    bool enabled() override { return !CorvixAds::AD_DisableStartApp; }
    bool interstitialReady() override { return sa() && sa()->is_interstAvailable; }
    void loadInterstitial() override {
        if (auto* s = sa()) s->request_interstad();
    }
    void showInterstitial() override {
        if (auto* s = sa()) s->show_interestitialad();
    }
    void showSplash() override { StartAppClient::showSplash(); }
    // Only reported in the rewarded status line: no chain waits for a StartApp video.
    bool rewardedReady() override { return sa() && sa()->is_videoAvailble; }
    // The StartApp video shows itself once it arrives.
    void loadRewarded() override {
        if (auto* s = sa()) s->request_rewardvideoad();
    }

private:
    static AdsStartappAdController* sa() { return AdsStartappAdController::instance.get(); }
};
}  // namespace

// One binding serves the whole run; it is built on the first call.
AdNetworkAdapter& StartAppNetwork() {
    static StartAppBinding binding;
    return binding;
}

}  // namespace mediation

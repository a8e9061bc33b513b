/*
 * Runs AppLovin interstitials, rewarded videos and banners, and turns the SDK's text events into
 * state for the mediation manager. Start publishes the component, sets up the SDK when a key is
 * present and asks for the first ads. Interstitial and rewarded readiness is read from the SDK,
 * but the banner has no such query, so its state is kept in bannershow and bannerLoadFailed, which
 * the show and hide calls and onAppLovinEventReceived update. AppLovinBinding offers all this to
 * the manager.
 */
#include "mediation/ApplovinMainMenu.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/LogText.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/AdsUtils.h"
#include "mediation/NetworkTable.h"
#include "services/AppLovinClient.h"

namespace mediation {

using engine::Debug;
using services::AppLovinClient;

void ApplovinMainMenu::Start() {
    bannershow = false;
    ApplovinMainMenu_ins = engine::Ref<ApplovinMainMenu>(this);
    if (!SDK_KEY.empty()) {
        // The key has to be in place before InitializeSdk(), which starts the SDK with it.
        AppLovinClient::SetSdkKey(SDK_KEY);
        AppLovinClient::InitializeSdk();
        AppLovinClient::SetTestAdsEnabled("false");
        // The SDK addresses its events by the active scene's name; this adapter answers to it.
        engine::Ref<ApplovinMainMenu> self(this);
        // The name is read once, at start. The callback tests its Ref because events can arrive
        // after the component has gone.
        AppLovinClient::SetUnityAdListener(engine::SceneManager::GetActiveScene().name, [self](const std::string& ev) {
            if (self) self->onAppLovinEventReceived(ev);
        });
        AppLovinClient::SetRewardedVideoUsername("demo_user");
    }
    AppLovinClient::PreloadInterstitial();
    AppLovinClient::LoadIncentInterstitial();
}

// Without a preloaded ad this only logs. It does not preload the next one either; that is left to
// loadInterstitial().
void ApplovinMainMenu::ShowInterstitial() {
    Debug::Log("Showing interstitial ad");
    if (AppLovinClient::HasPreloadedInterstitial()) AppLovinClient::ShowInterstitial();
}

void ApplovinMainMenu::ShowRewardedInterstitial() { AppLovinClient::ShowRewardedInterstitial(); }
void ApplovinMainMenu::LoadRewardedInterstitial() { AppLovinClient::LoadIncentInterstitial(); }

// One entry point for a two-step use: a call with no video ready starts a load and returns, and a
// later call, once IsIncentReady() is true, shows it. The first call does not show the video when
// it arrives.
void ApplovinMainMenu::PreloadOrShowRewardedInterstitial() {
    if (AppLovinClient::IsIncentReady()) {
        Debug::Log("Showing rewarded ad...");
        IsPreloadingRewardedVideo = false;
        AppLovinClient::ShowRewardedInterstitial();
    } else {
        Debug::Log("Preloading rewarded ad...");
        IsPreloadingRewardedVideo = true;
        AppLovinClient::LoadIncentInterstitial();
    }
}

void ApplovinMainMenu::ShowBanner() {
    Debug::Log("Showing applovin banner ad");
    // Set before the SDK has answered, so bannershow means that a banner was asked for. A
    // "LOADFAILED" event takes it back.
    bannershow = true;
    if (AdsUtils::BannerPos == "bottom")
        AppLovinClient::ShowAd(AppLovinClient::kCenter, AppLovinClient::kBottom);
    else if (AdsUtils::BannerPos == "top")
        AppLovinClient::ShowAd(AppLovinClient::kCenter, AppLovinClient::kTop);
}

void ApplovinMainMenu::hideBanner() {
    Debug::Log("hide applovin banner ad");
    bannershow = false;
    AppLovinClient::HideAd();
}

// Takes one SDK event as text. For example, "LOADFAILED" after ShowBanner() clears bannershow and
// is_ApLovinbaner and sets bannerLoadFailed, so bannerReady() turns false; a later "LOADED" clears
// the failure again.
void ApplovinMainMenu::onAppLovinEventReceived(const std::string& ev) {
    Debug::Log(engine::LogText(ev));
    // The banner view loads when it is shown: "LOADED" and "LOADFAILED" answer a banner show.
    auto* m = AdsMainManagerController::instance.get();
    // The names are compared whole, so "LOADFAILED" can never pass for "LOADED". The manager may
    // be missing, in which case only this component's flags change.
    if (ev == "LOADED") {
        bannerLoadFailed = false;
        if (m) m->is_ApLovinbaner = true;
    }
    if (ev == "LOADFAILED") {
        // Nothing is on screen: the next banner request may try another network.
        bannershow = false;
        bannerLoadFailed = true;
        if (m) m->is_ApLovinbaner = false;
    }
    // No reward is handed out for AppLovin videos.
    if (ev.find("REWARD") != std::string::npos) return;
    if (IsPreloadingRewardedVideo && (ev == "LOADED" || ev == "LOADFAILED")) IsPreloadingRewardedVideo = false;
}

void ApplovinMainMenu::Back() { engine::SceneManager::LoadScene(2); }

}  // namespace mediation

namespace mediation {

namespace {
// Forwards to the SDK or to the component. Interstitial and rewarded readiness and the
// interstitial preload need no component; the other calls do nothing, or report false, while there
// is none.
class AppLovinBinding : public AdNetworkAdapter {
public:
    bool interstitialReady() override { return AppLovinClient::HasPreloadedInterstitial(); }
    void loadInterstitial() override { AppLovinClient::PreloadInterstitial(); }
    void showInterstitial() override {
        if (auto* a = adapter()) a->ShowInterstitial();
    }
    bool rewardedReady() override { return AppLovinClient::IsIncentReady(); }
    void loadRewarded() override {
        if (auto* a = adapter()) a->LoadRewardedInterstitial();
    }
    void showRewarded() override {
        if (auto* a = adapter()) a->ShowRewardedInterstitial();
    }
    // The banner can only load by being shown: once the SDK is up it is worth showing until a
    // load has failed, and a miss lets the next request try again.
    bool bannerReady() override {
        auto* a = adapter();
        return a && !a->SDK_KEY.empty() && !a->bannerLoadFailed;
    }
    // Starts no load, it only forgets the last failure. After a failed show bannerReady() is
    // false; this call makes it true again, and the following showBanner() is the real new
    // attempt.
    void loadBanner() override {
        if (auto* a = adapter()) a->bannerLoadFailed = false;
    }
    void showBanner() override {
        if (auto* a = adapter()) a->ShowBanner();
    }
    bool bannerShowing() override { return adapter() && adapter()->bannershow; }
    // Hiding leaves bannerLoadFailed alone, so a banner that had loaded stays ready for the next
    // show.
    void hideBanner() override {
        if (auto* a = adapter()) a->hideBanner();
    }

private:
    static ApplovinMainMenu* adapter() { return ApplovinMainMenu::ApplovinMainMenu_ins.get(); }
};
}  // namespace

// Returns the same binding on each call, created on first use. It holds no state of its own.
AdNetworkAdapter& AppLovinNetwork() {
    static AppLovinBinding binding;
    return binding;
}

}  // namespace mediation

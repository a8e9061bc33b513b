/*
 * Reports every call to the ad sandbox and keeps one interstitial and one rewarded ad slot for the
 * process. init stores the key and starts the first rewarded load; a failed load is tried again
 * later, and closing a rewarded ad starts the next one. Interstitials load only when asked. Both
 * show calls take the ad out of its slot first and open nothing when the slot has none.
 */
#include "services/IronSourceClient.h"

#include "services/AdSandbox.h"
#include "services/TestAdOverlay.h"
#include "services/detail/CachedAd.h"

namespace services {

namespace {
constexpr const char* kNet = "ironsource";

struct IronSourceState {
    bool initialized = false;
    std::string appKey;
    detail::CachedAd interstitial{kNet, AdKind::Interstitial};
    detail::CachedAd rewarded{kNet, AdKind::Rewarded};
};
IronSourceState& state() {
    static IronSourceState s;
    return s;
}

// ironSource keeps a rewarded video loading in the background once it is initialised.
void refillRewarded() {
    // Does nothing before init, since the placement name is built from the app key.
    if (state().initialized)
        state().rewarded.load(state().appKey + "/rewarded", [](bool filled, const std::string&) {
            // Tries again after the configured latency plus 5, so a latency of 2 waits 7. The
            // settings are read at each failure, and there is no limit on attempts.
            if (!filled) AdSandbox::Post(AdSandbox::Settings(kNet, AdKind::Rewarded).latency + 5.0, refillRewarded);
        });
}
}  // namespace

void IronSourceClient::reportAppStarted() { AdSandbox::Call(kNet, "reportAppStarted"); }
void IronSourceClient::setClientSideCallbacks(bool on) {
    AdSandbox::Call(kNet, "setClientSideCallbacks", on ? "true" : "false");
}
std::string IronSourceClient::getAdvertiserId() {
    AdSandbox::Call(kNet, "getAdvertiserId");
    return "00000000-0000-0000-0000-000000000000";
}
void IronSourceClient::validateIntegration() { AdSandbox::Call(kNet, "validateIntegration"); }
void IronSourceClient::setUserId(const std::string& userId) { AdSandbox::Call(kNet, "setUserId", userId); }

void IronSourceClient::init(const std::string& appKey) {
    AdSandbox::Call(kNet, "init", appKey);
    state().initialized = true;
    state().appKey = appKey;
    // Comes last because it reads both fields set above.
    refillRewarded();
}

void IronSourceClient::onApplicationPause(bool paused) {
    AdSandbox::Call(kNet, "onApplicationPause", paused ? "true" : "false");
}

bool IronSourceClient::isInterstitialReady() {
    // Only looks at the slot; the ad stays there until a show call takes it.
    const bool ready = state().interstitial.ready();
    AdSandbox::Call(kNet, "isInterstitialReady", ready ? "true" : "false");
    return ready;
}

void IronSourceClient::loadInterstitial() {
    AdSandbox::Call(kNet, "loadInterstitial");
    state().interstitial.load(state().appKey + "/interstitial");
}

void IronSourceClient::showInterstitial() {
    AdSandbox::Call(kNet, "showInterstitial");
    // An ad can be shown once: after take the slot needs a new load.
    if (!state().interstitial.take()) return;
    TestAdOverlay::OpenFullScreen(kNet, AdKind::Interstitial, {});
}

bool IronSourceClient::isRewardedVideoAvailable() {
    const bool ready = state().rewarded.ready();
    AdSandbox::Call(kNet, "isRewardedVideoAvailable", ready ? "true" : "false");
    return ready;
}

void IronSourceClient::showRewardedVideo() {
    AdSandbox::Call(kNet, "showRewardedVideo");
    if (!state().rewarded.take()) return;
    // The completed flag is ignored, so the next video loads even when this one was closed early.
    TestAdOverlay::OpenFullScreen(kNet, AdKind::Rewarded, [](bool) { refillRewarded(); });
}

}  // namespace services

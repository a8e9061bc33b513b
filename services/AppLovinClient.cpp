/*
 * Imitates a network whose results reach the game as text events sent to a named listener.
 * Interstitial, rewarded and banner ads each have a cached slot in one shared state: the load
 * calls fill a slot, the show calls take or check it and open an overlay. Load results, displays
 * and closings are reported through sendEvent. The SDK key should be set before loading, since it
 * becomes part of the unit name at that time.
 */
#include "services/AppLovinClient.h"

#include <map>

#include "engine/core/platform/Screen.h"
#include "services/AdSandbox.h"
#include "services/TestAdOverlay.h"
#include "services/detail/CachedAd.h"

namespace services {

namespace {
constexpr const char* kNet = "applovin";

struct AppLovinState {
    std::string sdkKey;
    bool initialized = false;
    std::map<std::string, std::function<void(const std::string&)>> listeners;
    std::string listenerName;
    detail::CachedAd interstitial{kNet, AdKind::Interstitial};
    detail::CachedAd incent{kNet, AdKind::Rewarded};
    detail::CachedAd banner{kNet, AdKind::Banner};
    TestAdOverlay::Id bannerShown = 0;
};
AppLovinState& state() {
    static AppLovinState s;
    return s;
}

// Events go out by object name, as the SDK sends them to the game's message receiver.
void sendEvent(const std::string& text) {
    AppLovinState& s = state();
    // The listener is looked up when the event is sent, so one registered after a load began still
    // gets its result. With no match the event is journalled and goes no further.
    auto it = s.listeners.find(s.listenerName);
    AdSandbox::Call(kNet, "event", text);
    if (it != s.listeners.end() && it->second) it->second(text);
}

std::function<void(bool, const std::string&)> reportLoad(const char* loaded, const char* failed) {
    // The closure keeps the bare pointers until the load finishes, so the arguments must outlive
    // it; string literals do.
    return [loaded, failed](bool filled, const std::string&) { sendEvent(filled ? loaded : failed); };
}
}  // namespace

void AppLovinClient::SetSdkKey(const std::string& key) {
    AdSandbox::Call(kNet, "setSdkKey", key);
    state().sdkKey = key;
}
void AppLovinClient::InitializeSdk() {
    AdSandbox::Call(kNet, "initializeSdk");
    state().initialized = true;
}
void AppLovinClient::SetTestAdsEnabled(const std::string& enabled) {
    AdSandbox::Call(kNet, "setTestAdsEnabled", enabled);
}
void AppLovinClient::SetUnityAdListener(const std::string& objectName,
                                        std::function<void(const std::string&)> handler) {
    AdSandbox::Call(kNet, "setUnityAdListener", objectName);
    // Events go to the name set last. Handlers under earlier names stay in the map but are not
    // called unless their name is set again.
    state().listenerName = objectName;
    state().listeners[objectName] = std::move(handler);
}
void AppLovinClient::SetRewardedVideoUsername(const std::string& name) {
    AdSandbox::Call(kNet, "setRewardedVideoUsername", name);
}

void AppLovinClient::PreloadInterstitial() {
    AdSandbox::Call(kNet, "preloadInterstitial");
    state().interstitial.load(state().sdkKey + "/interstitial", reportLoad("LOADEDINTER", "LOADINTERFAILED"));
}

bool AppLovinClient::HasPreloadedInterstitial() {
    const bool has = state().interstitial.ready();
    AdSandbox::Call(kNet, "hasPreloadedInterstitial", has ? "true" : "false");
    return has;
}

void AppLovinClient::ShowInterstitial() {
    AdSandbox::Call(kNet, "showInterstitial");
    // With no ad to take, the call leaves just its journal entry and sends no event.
    if (!state().interstitial.take()) return;
    // Posted, so the event arrives in a later frame and not inside this call.
    AdSandbox::Post(0, [] { sendEvent("DISPLAYEDINTER"); });
    TestAdOverlay::OpenFullScreen(kNet, AdKind::Interstitial, [](bool) { sendEvent("HIDDENINTER"); });
}

void AppLovinClient::LoadIncentInterstitial() {
    AdSandbox::Call(kNet, "loadIncentInterstitial");
    state().incent.load(state().sdkKey + "/incent", reportLoad("LOADEDREWARDED", "LOADREWARDEDFAILED"));
}

bool AppLovinClient::IsIncentReady() {
    const bool ready = state().incent.ready();
    AdSandbox::Call(kNet, "isIncentReady", ready ? "true" : "false");
    return ready;
}

void AppLovinClient::ShowRewardedInterstitial() {
    AdSandbox::Call(kNet, "showRewardedInterstitial");
    if (!state().incent.take()) return;
    TestAdOverlay::OpenFullScreen(kNet, AdKind::Rewarded, [](bool completed) {
        // The reward event goes out before the hidden event; a video closed early sends just the
        // hidden one.
        if (completed) sendEvent("REWARDAPPROVEDINFO|10|coins");
        sendEvent("HIDDENREWARDED");
    });
}

void AppLovinClient::ShowAd(float x, float y) {
    AdSandbox::Call(kNet, "showAd", std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)));
    AppLovinState& s = state();
    // The banner view loads when first shown and reports "LOADED" or "LOADFAILED".
    auto place = [x, y] {
        AppLovinState& st = state();
        // Checked again at run time, since a banner may have gone up while the load was pending.
        if (st.bannerShown || !st.banner.ready()) return;
        const float sw = static_cast<float>(engine::Screen::width), sh = static_cast<float>(engine::Screen::height);
        // The banner is centred whatever x is, and a y other than exactly kTop puts it at the
        // bottom. On a 1280x720 screen that gives x = 480 and y = 670.
        BannerFrame f{(sw - 320) / 2, y == kTop ? 0.0f : sh - 50, 320, 50};
        (void)x;
        st.bannerShown = TestAdOverlay::ShowBanner(kNet, f);
    };
    if (s.banner.ready()) {
        place();
        // A banner that is already cached still reports LOADED, but a frame or more later, so the
        // listener is not called from within ShowAd.
        AdSandbox::Post(0, [] { sendEvent("LOADED"); });
        return;
    }
    s.banner.load(s.sdkKey + "/banner", [place](bool filled, const std::string&) {
        if (filled) place();
        sendEvent(filled ? "LOADED" : "LOADFAILED");
    });
}

void AppLovinClient::HideAd() {
    AdSandbox::Call(kNet, "hideAd");
    AppLovinState& s = state();
    if (s.bannerShown) TestAdOverlay::HideBanner(s.bannerShown);
    // Zero marks the banner as hidden, which lets the next ShowAd place it again.
    s.bannerShown = 0;
}

}  // namespace services

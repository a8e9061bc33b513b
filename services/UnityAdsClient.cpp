/*
 * Imitates the Unity Ads client on top of the ad sandbox and the test overlay. Each placement name
 * leads to one cached ad, made on first use and held in a shared state object. Initialize records
 * the game id and starts loading the two full-screen placements; a show takes the cached ad, opens
 * the overlay and starts the next load when that closes. Banners have their own initialised flag,
 * wait for an explicit Load, and have at most one strip up at a time.
 */
#include "services/UnityAdsClient.h"

#include <map>
#include <utility>

#include "engine/core/platform/Screen.h"
#include "services/AdSandbox.h"
#include "services/TestAdOverlay.h"
#include "services/detail/CachedAd.h"

namespace services {

namespace {
constexpr const char* kNet = "unityads";

struct UnityState {
    bool initialized = false;
    bool bannerInitialized = false;
    std::string gameId;
    std::map<std::string, detail::CachedAd> placements;
    // Zero means no banner is up; the overlay's ids start at 1.
    TestAdOverlay::Id bannerShown = 0;
    std::function<void()> bannerHidden;
};
UnityState& state() {
    static UnityState s;
    return s;
}

AdKind kindOf(const std::string& placement) {
    if (placement == "rewardedVideo") return AdKind::Rewarded;
    if (placement == "banner") return AdKind::Banner;
    return AdKind::Interstitial;
}
bool knownPlacement(const std::string& p) { return p == "video" || p == "rewardedVideo" || p == "banner"; }

// The returned reference stays good when other placements are added, because map nodes do not
// move. CachedAd relies on that too: its load callback holds a pointer to the object.
detail::CachedAd& placement(const std::string& name) {
    auto& m = state().placements;
    auto it = m.find(name);
    if (it == m.end()) it = m.emplace(name, detail::CachedAd(kNet, kindOf(name))).first;
    return it->second;
}

// Unity Ads fills its placements by itself once initialised, and again after each show.
void refill(const std::string& name) {
    // Repeated calls do no harm, since load returns early while an ad is waiting or on its way.
    if (state().initialized) placement(name).load(state().gameId + "/" + name);
}
}  // namespace

void UnityShowAdPlacementContent::Show(std::function<void(UnityShowResult)> finished) {
    AdSandbox::Call(kNet, "show", placement_);
    // Taking the ad empties the cache, so one fill cannot be shown twice.
    if (!placement(placement_).take()) {
        AdSandbox::Post(0, [finished] {
            if (finished) finished(UnityShowResult::Failed);
        });
        return;
    }
    // Copied because the overlay's callback can run after this content object is gone.
    const std::string name = placement_;
    const AdKind kind = kindOf(name);
    TestAdOverlay::OpenFullScreen(kNet, kind, [finished, name, kind](bool completed) {
        // The next load starts before the game hears the result, so it is already under way if the
        // callback asks for another ad.
        refill(name);
        if (finished)
            finished(kind == AdKind::Rewarded && !completed ? UnityShowResult::Skipped : UnityShowResult::Finished);
    });
}

bool UnityAdsClient::IsSupported() {
    AdSandbox::Call(kNet, "isSupported");
    return true;
}

void UnityAdsClient::Initialize(const std::string& gameId, bool testMode) {
    AdSandbox::Call(kNet, "initialize", gameId + (testMode ? " test" : ""));
    UnityState& s = state();
    s.initialized = true;
    s.gameId = gameId;
    // Both fields must be set by now: refill tests the flag and builds the unit name from the game
    // id.
    refill("video");
    refill("rewardedVideo");
}

bool UnityAdsClient::IsInitialized() { return state().initialized; }

bool UnityAdsClient::IsReady(const std::string& p) {
    // The name is checked before placement() is called, which would otherwise create an entry for
    // any string asked about.
    const bool ready = state().initialized && knownPlacement(p) && placement(p).ready();
    AdSandbox::Call(kNet, "isReady", p + (ready ? " true" : " false"));
    return ready;
}

std::shared_ptr<UnityShowAdPlacementContent> UnityAdsClient::GetPlacementContent(const std::string& p) {
    AdSandbox::Call(kNet, "getPlacementContent", p);
    if (!state().initialized || !knownPlacement(p) || p == "banner") return nullptr;
    return std::make_shared<UnityShowAdPlacementContent>(p);
}

void UnityBannerClient::Initialize(const std::string& gameId) {
    AdSandbox::Call(kNet, "banner_initialize", gameId);
    state().bannerInitialized = true;
    // Fills in the id only if none is set, whereas UnityAdsClient::Initialize replaces it.
    if (state().gameId.empty()) state().gameId = gameId;
}

bool UnityBannerClient::IsReady(const std::string& p) {
    const bool ready = state().bannerInitialized && placement(p).ready();
    AdSandbox::Call(kNet, "banner_isReady", p + (ready ? " true" : " false"));
    return ready;
}

void UnityBannerClient::Load(const std::string& p, std::function<void()> loaded,
                             std::function<void(const std::string&)> failed) {
    AdSandbox::Call(kNet, "banner_load", p);
    if (!state().bannerInitialized) {
        AdSandbox::Post(0, [failed] {
            if (failed) failed("not initialized");
        });
        return;
    }
    placement(p).load(state().gameId + "/" + p, [loaded, failed](bool filled, const std::string& error) {
        if (filled && loaded) loaded();
        if (!filled && failed) failed(error);
    });
}

void UnityBannerClient::Show(const std::string& p, std::function<void()> shown, std::function<void()> hidden) {
    AdSandbox::Call(kNet, "banner_show", p);
    UnityState& s = state();
    // The ad is tested but not taken, so the same banner can be shown again after Hide without
    // another Load.
    if (!placement(p).ready() || s.bannerShown) return;
    const float sw = static_cast<float>(engine::Screen::width), sh = static_cast<float>(engine::Screen::height);
    // Centred on the bottom edge: a 1080 x 1920 screen puts the strip at x 380, y 1870.
    s.bannerShown = TestAdOverlay::ShowBanner(kNet, {(sw - 320) / 2, sh - 50, 320, 50});
    s.bannerHidden = std::move(hidden);
    if (shown) AdSandbox::Post(0, shown);
}

void UnityBannerClient::Hide() {
    AdSandbox::Call(kNet, "banner_hide");
    UnityState& s = state();
    if (!s.bannerShown) return;
    TestAdOverlay::HideBanner(s.bannerShown);
    s.bannerShown = 0;
    // The exchange empties the stored callback, so each Show's hidden callback is posted at most
    // once.
    if (s.bannerHidden) AdSandbox::Post(0, std::exchange(s.bannerHidden, {}));
}

}  // namespace services

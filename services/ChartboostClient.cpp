/*
 * Keeps one cached interstitial and one cached rewarded video in a single shared state and shows
 * them through TestAdOverlay. CreateWithAppId should run before caching, since the app id becomes
 * part of each load's identifier. A show needs a cached ad, and closing it starts the next load if
 * automatic caching is on.
 */
#include "services/ChartboostClient.h"

#include <map>

#include "services/AdSandbox.h"
#include "services/TestAdOverlay.h"
#include "services/detail/CachedAd.h"

namespace services {

namespace {
constexpr const char* kNet = "chartboost";

struct ChartboostState {
    bool created = false;
    bool autoCache = false;
    std::string appId;
    // There is one slot per ad kind, not per location: after an ad cached for "Default" is ready,
    // hasInterstitial answers true for another location too.
    detail::CachedAd interstitial{kNet, AdKind::Interstitial};
    detail::CachedAd rewarded{kNet, AdKind::Rewarded};
    std::map<int, ChartboostClient::CompletedHandler> completed;
    int nextToken = 1;
};
ChartboostState& state() {
    // Built on first use, so calls made during static initialisation elsewhere still find a
    // constructed state.
    static ChartboostState s;
    return s;
}
}  // namespace

void ChartboostClient::CreateWithAppId(const std::string& appId, const std::string& appSignature) {
    AdSandbox::Call(kNet, "createWithAppId", appId + " " + appSignature);
    state().created = true;
    state().appId = appId;
}

void ChartboostClient::setAutoCacheAds(bool on) {
    AdSandbox::Call(kNet, "setAutoCacheAds", on ? "true" : "false");
    state().autoCache = on;
}

bool ChartboostClient::hasInterstitial(const std::string& location) {
    const bool has = state().interstitial.ready();
    AdSandbox::Call(kNet, "hasInterstitial", location + (has ? " true" : " false"));
    return has;
}

void ChartboostClient::cacheInterstitial(const std::string& location) {
    AdSandbox::Call(kNet, "cacheInterstitial", location);
    state().interstitial.load(state().appId + "/" + location);
}

void ChartboostClient::showInterstitial(const std::string& location) {
    AdSandbox::Call(kNet, "showInterstitial", location);
    // Without a cached ad the show ends here: no overlay opens and no automatic reload follows.
    if (!state().interstitial.take()) return;
    TestAdOverlay::OpenFullScreen(kNet, AdKind::Interstitial, [location](bool) {
        // The switch is read when the ad closes, so changing it while the ad is on screen still
        // takes effect.
        if (state().autoCache) state().interstitial.load(state().appId + "/" + location);
    });
}

bool ChartboostClient::hasRewardedVideo(const std::string& location) {
    const bool has = state().rewarded.ready();
    AdSandbox::Call(kNet, "hasRewardedVideo", location + (has ? " true" : " false"));
    return has;
}

void ChartboostClient::cacheRewardedVideo(const std::string& location) {
    AdSandbox::Call(kNet, "cacheRewardedVideo", location);
    state().rewarded.load(state().appId + "/" + location);
}

void ChartboostClient::showRewardedVideo(const std::string& location) {
    AdSandbox::Call(kNet, "showRewardedVideo", location);
    if (!state().rewarded.take()) return;
    TestAdOverlay::OpenFullScreen(kNet, AdKind::Rewarded, [location](bool completed) {
        if (completed) {
            AdSandbox::Call(kNet, "didCompleteRewardedVideo", location);
            // Iterates over a copy so that a handler may subscribe or unsubscribe without
            // upsetting the loop. A handler removed during the loop is still called this time.
            auto handlers = state().completed;
            for (auto& [token, h] : handlers)
                if (h) h(location, 10);
        }
        if (state().autoCache) state().rewarded.load(state().appId + "/" + location);
    });
}

int ChartboostClient::subscribeDidCompleteRewardedVideo(CompletedHandler handler) {
    // Tokens count up from 1 and are not reused after an unsubscribe, so an old token cannot
    // remove a newer handler.
    int token = state().nextToken++;
    state().completed[token] = std::move(handler);
    return token;
}

void ChartboostClient::unsubscribeDidCompleteRewardedVideo(int token) { state().completed.erase(token); }

}  // namespace services

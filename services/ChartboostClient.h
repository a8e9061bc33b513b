// Stand-in for the Chartboost client library at its default location: cached interstitials and
// rewarded videos, automatic re-caching after a show, and the completed-rewarded-video event.
// Outcomes come from the ad sandbox ("chartboost").
#pragma once

#include <functional>
#include <string>

namespace services {

struct ChartboostClient {
    static constexpr const char* kDefaultLocation = "Default";
    using CompletedHandler = std::function<void(const std::string& location, int reward)>;

    static void CreateWithAppId(const std::string& appId, const std::string& appSignature);
    static void setAutoCacheAds(bool on);
    static bool hasInterstitial(const std::string& location);
    static void cacheInterstitial(const std::string& location);
    static void showInterstitial(const std::string& location);
    static bool hasRewardedVideo(const std::string& location);
    static void cacheRewardedVideo(const std::string& location);
    static void showRewardedVideo(const std::string& location);
    static int subscribeDidCompleteRewardedVideo(CompletedHandler handler);
    static void unsubscribeDidCompleteRewardedVideo(int token);
};

}  // namespace services

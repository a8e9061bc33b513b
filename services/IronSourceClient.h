// Stand-in for the ironSource client library: start-up calls, pause state, interstitials (ready,
// load, show) and rewarded videos, which load themselves once the SDK is initialised and again
// after each show. Outcomes come from the ad sandbox ("ironsource").
#pragma once

#include <string>

namespace services {

struct IronSourceClient {
    static void reportAppStarted();
    static void setClientSideCallbacks(bool on);
    static std::string getAdvertiserId();
    static void validateIntegration();
    static void setUserId(const std::string& userId);
    static void init(const std::string& appKey);
    static void onApplicationPause(bool paused);
    static bool isInterstitialReady();
    static void loadInterstitial();
    static void showInterstitial();
    static bool isRewardedVideoAvailable();
    static void showRewardedVideo();
};

}  // namespace services

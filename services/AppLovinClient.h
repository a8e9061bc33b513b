// Stand-in for the AppLovin client library: SDK key and initialisation, test-ads switch, events
// delivered as texts to the listener registered under an object name ("LOADED", "LOADFAILED",
// "DISPLAYEDINTER", "HIDDENINTER", "REWARDAPPROVEDINFO|amount|currency", ...), preloaded
// interstitials, incentivised interstitials and a banner at SDK position codes. Outcomes come from
// the ad sandbox ("applovin").
#pragma once

#include <functional>
#include <string>

namespace services {

struct AppLovinClient {
    static constexpr float kCenter = -10000.0f;
    static constexpr float kTop = -40000.0f;
    static constexpr float kBottom = -50000.0f;

    static void SetSdkKey(const std::string& key);
    static void InitializeSdk();
    static void SetTestAdsEnabled(const std::string& enabled);
    // Events go to the handler registered under that object name.
    static void SetUnityAdListener(const std::string& objectName, std::function<void(const std::string&)> handler);
    static void SetRewardedVideoUsername(const std::string& name);
    static void PreloadInterstitial();
    static bool HasPreloadedInterstitial();
    static void ShowInterstitial();
    static void LoadIncentInterstitial();
    static bool IsIncentReady();
    static void ShowRewardedInterstitial();
    static void ShowAd(float x, float y);
    static void HideAd();
};

}  // namespace services

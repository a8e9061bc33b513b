// Stand-in for the Unity Ads client library: the placement-content interface (initialise, ready
// test, placement content, show with a finish callback) and the banner interface. Placements load
// themselves after initialisation and again after each show, with outcomes from the ad sandbox
// ("unityads": "video" interstitial, "rewardedVideo" rewarded, "banner" banner).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace services {

enum class UnityShowResult { Failed, Skipped, Finished };

class UnityShowAdPlacementContent {
public:
    explicit UnityShowAdPlacementContent(std::string placement) : placement_(std::move(placement)) {}
    void Show(std::function<void(UnityShowResult)> finished);

private:
    std::string placement_;
};

struct UnityAdsClient {
    static bool IsSupported();
    static void Initialize(const std::string& gameId, bool testMode);
    static bool IsInitialized();
    static bool IsReady(const std::string& placement);
    // Show-ad content for a known placement that is ready, otherwise null.
    static std::shared_ptr<UnityShowAdPlacementContent> GetPlacementContent(const std::string& placement);
};

struct UnityBannerClient {
    static void Initialize(const std::string& gameId);
    static bool IsReady(const std::string& placement);
    static void Load(const std::string& placement, std::function<void()> loaded,
                     std::function<void(const std::string& error)> failed);
    static void Show(const std::string& placement, std::function<void()> shown, std::function<void()> hidden);
    static void Hide();
};

}  // namespace services

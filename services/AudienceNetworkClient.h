// Stand-in for the Audience Network client library: banner views, interstitial and rewarded-video
// ads for a placement identifier, registered with a host object, with callbacks, load, show,
// dispose, and the pixel-to-unit conversion. Outcomes come from the ad sandbox ("fb").
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/TestAdOverlay.h"

namespace services {

class AudienceNetworkAdView : public std::enable_shared_from_this<AudienceNetworkAdView> {
public:
    static std::shared_ptr<AudienceNetworkAdView> Create(const std::string& placementId, float height);

    std::function<void()> AdViewDidLoad;
    std::function<void(const std::string& error)> AdViewDidFailWithError;
    std::function<void()> AdViewWillLogImpression;
    std::function<void()> AdViewDidClick;

    void Register(const std::string& hostName);
    void LoadAd();
    void Show(float x, float y);
    void Dispose();
    // What a player's tap on the strip does.
    void Click();
    bool visible() const { return shownId_ != 0; }
    const std::string& placementId() const { return placementId_; }

private:
    AudienceNetworkAdView(std::string placementId, float height)
        : placementId_(std::move(placementId)), height_(height) {}
    std::string placementId_;
    float height_;
    bool loaded_ = false;
    bool disposed_ = false;
    TestAdOverlay::Id shownId_ = 0;
};

// Interstitial and rewarded video share one shape; the kind picks the callbacks that fire.
class AudienceNetworkFullScreenAd : public std::enable_shared_from_this<AudienceNetworkFullScreenAd> {
public:
    static std::shared_ptr<AudienceNetworkFullScreenAd> CreateInterstitial(const std::string& placementId);
    static std::shared_ptr<AudienceNetworkFullScreenAd> CreateRewardedVideo(const std::string& placementId);

    std::function<void()> DidLoad;
    std::function<void(const std::string& error)> DidFailWithError;
    std::function<void()> WillLogImpression;
    std::function<void()> DidClick;
    std::function<void()> DidClose;
    std::function<void()> DidComplete;        // rewarded video watched to the end
    std::function<void()> ActivityDestroyed;  // interstitial gone without being closed

    void Register(const std::string& hostName);
    void LoadAd();
    bool Show();
    void Dispose();
    bool IsValid() const { return loaded_ && !disposed_; }
    const std::string& placementId() const { return placementId_; }

private:
    AudienceNetworkFullScreenAd(std::string placementId, AdKind kind)
        : placementId_(std::move(placementId)), kind_(kind) {}
    std::string placementId_;
    AdKind kind_;
    bool loaded_ = false;
    bool disposed_ = false;
};

struct AudienceNetworkUtility {
    // Screen pixels to the library's units (density-independent points).
    static float ConvertPixelsToDp(float pixels);
};

}  // namespace services

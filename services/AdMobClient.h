// Stand-in for the AdMob client library: banner views (standard, smart and medium-rectangle
// sizes at a screen position), interstitials and the single shared rewarded-video object. Load
// results come from the ad sandbox ("admob") on the main loop; shown ads are test-mode overlays.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/TestAdOverlay.h"

namespace services {

// Objects come from Create or Instance, get their handlers assigned, and are then asked to load
// and show. The load handlers are read when the result arrives, not when LoadAd is called, so
// replacing one in between takes effect. The objects are held by shared_ptr, and dropping the last
// reference to a banner or interstitial silences its pending load.
enum class AdMobSize { Banner, SmartBanner, MediumRectangle };
enum class AdMobPosition { Top, Bottom, TopLeft, TopRight };

class AdMobBannerView : public std::enable_shared_from_this<AdMobBannerView> {
public:
    static std::shared_ptr<AdMobBannerView> Create(const std::string& unitId, AdMobSize size, AdMobPosition position);
    // Height in screen pixels of a smart (full-width) banner on the current screen.
    static float SmartBannerHeight();

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdLeftApplication;

    void LoadAd();
    void Show();
    void Hide();
    void Destroy();
    bool visible() const { return shownId_ != 0; }
    const std::string& unitId() const { return unitId_; }

private:
    AdMobBannerView(std::string unitId, AdMobSize size, AdMobPosition position);
    BannerFrame frame() const;
    std::string unitId_;
    AdMobSize size_;
    AdMobPosition position_;
    bool loaded_ = false;
    // Set by Destroy and not reset afterwards; a view that is needed again has to be created anew.
    bool destroyed_ = false;
    // Handle of the overlay on screen, or 0 when none is up; visible() relies on this.
    TestAdOverlay::Id shownId_ = 0;
};

class AdMobInterstitial : public std::enable_shared_from_this<AdMobInterstitial> {
public:
    static std::shared_ptr<AdMobInterstitial> Create(const std::string& unitId);

    // Copied when Show opens the ad, so it must be assigned before that call.
    std::function<void()> OnAdClosed;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdLoaded;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdLeavingApplication;

    void LoadAd();
    void Show();
    void Destroy();
    const std::string& unitId() const { return unitId_; }

private:
    explicit AdMobInterstitial(std::string unitId) : unitId_(std::move(unitId)) {}
    std::string unitId_;
    // True from a filled load until Show uses it; a later load that fails also clears it.
    bool loaded_ = false;
    bool destroyed_ = false;
};

class AdMobRewardBasedVideo {
public:
    static std::shared_ptr<AdMobRewardBasedVideo> Instance();

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdRewarded;

    void LoadAd(const std::string& unitId);
    bool IsLoaded() const;
    void Show();

private:
    bool loaded_ = false;
    // True between LoadAd and its result, which blocks overlapping requests.
    bool loading_ = false;
};

}  // namespace services

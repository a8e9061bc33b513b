// Stand-in for the Audience Network client library's native ads: an ad for a placement
// identifier, registered with the panel object that shows it, with loaded / failed / impression /
// click callbacks, the ad's texts, interaction registration, the ad-choices link and dispose.
// Outcomes are test-mode: the ad sandbox's "fb" native settings (fill, latency, no-fill text, a
// forced outcome), unless a test sets a fill switch and latency of its own (for all placements or
// per placement); the callback on the main loop, never inside LoadAd. Every call is journalled as
// "fb".
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace services::AudienceNetwork {

struct NativeAdSandbox {
    bool fill = true;
    double latency = 0.5;
    std::string noFillError = "No fill";
};

class NativeAd : public std::enable_shared_from_this<NativeAd> {
public:
    static std::shared_ptr<NativeAd> Create(const std::string& placementId);
    ~NativeAd();

    std::function<void()> NativeAdDidLoad;
    std::function<void(const std::string& error)> NativeAdDidFailWithError;
    std::function<void()> NativeAdWillLogImpression;
    std::function<void()> NativeAdDidClick;

    void RegisterGameObject(engine::GameObject* host);
    void LoadAd();
    // The panel's views the player taps: media view, call-to-action button object, icon. The
    // library draws the ad's media and icon into the first and the last (test mode: flat colours
    // on their images) and takes them away again on Dispose.
    void RegisterGameObjectForInteraction(engine::GameObject* mediaView, engine::GameObject* callToAction,
                                          engine::GameObject* icon);
    // What a tap on a registered view does: the click callback and the advertiser's page.
    void Click();
    void Dispose();

    bool IsValid() const { return loaded_ && !disposed_; }
    const std::string& placementId() const { return placementId_; }
    bool interactionRegistered() const { return interaction_; }

    // Filled by a load.
    std::string AdvertiserName, SocialContext, Body, SponsoredTranslation, CallToAction, AdChoicesLinkURL;
    // The loaded flag a panel keeps on the ad.
    bool fbAd_isload = false;

    // Test-mode outcomes: a per-placement setting, else the default, else the ad sandbox's.
    static void SetDefault(NativeAdSandbox settings);
    static void SetForPlacement(const std::string& placementId, NativeAdSandbox settings);
    static void ResetSandbox();

private:
    explicit NativeAd(std::string placementId) : placementId_(std::move(placementId)) {}
    std::string placementId_;
    std::string host_;
    bool loaded_ = false;
    bool disposed_ = false;
    bool interaction_ = false;
    engine::Ref<engine::GameObject> mediaView_;
    engine::Ref<engine::GameObject> icon_;
};

// The ad-choices mark of a panel: opens the ad's ad-choices link when tapped.
class AdChoices : public engine::MonoBehaviour {
public:
    void SetAd(const std::shared_ptr<NativeAd>& ad) { nativeAd = ad; }
    void OpenLink();
    std::weak_ptr<NativeAd> nativeAd;
};

}  // namespace services::AudienceNetwork

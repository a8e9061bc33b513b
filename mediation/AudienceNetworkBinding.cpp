// The manager's binding to the three Audience Network adapters (interstitial, rewarded video,
// banner), which share one network name.
#include "mediation/AdsFBInterstitialController.h"
#include "mediation/AdsFB_BannerController.h"
#include "mediation/AdsFB_RewardVideoController.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/NetworkTable.h"

namespace mediation {

namespace {
class AudienceNetworkBinding : public AdNetworkAdapter {
public:
    bool interstitialReady() override { return inter() && inter()->isLoaded; }
    void loadInterstitial() override {
        if (auto* a = inter()) {
            a->check1 = false;
            a->check2 = false;
            a->loadinterstitial();
        }
    }
    void showInterstitial() override {
        if (auto* a = inter()) a->ShowInterstitial();
    }
    bool rewardedReady() override { return video() && video()->isLoaded; }
    void loadRewarded() override {
        if (auto* a = video()) {
            a->check1 = false;
            a->check2 = false;
            a->loadrewardedvideo();
        }
    }
    void showRewarded() override {
        if (auto* a = video()) a->ShowRewardedVideo();
    }
    bool bannerReady() override {
        auto* m = AdsMainManagerController::instance.get();
        return m && m->is_facebookbaner;
    }
    void loadBanner() override {
        if (auto* a = banner()) a->loadbanner();
    }
    void showBanner() override {
        if (auto* a = banner()) a->showBanner();
    }
    bool bannerShowing() override { return banner() && banner()->is_fb_bannershow; }
    // The banner view cannot be hidden: a shown one is destroyed and a fresh one starts loading,
    // so the next request finds it ready.
    void hideBanner() override {
        auto* a = banner();
        if (a && bannerReady() && a->is_fb_bannershow) {
            a->DestroyBanner();
            a->loadbanner();
        }
    }

private:
    static AdsFBInterstitialController* inter() { return AdsFBInterstitialController::instance.get(); }
    static AdsFB_RewardVideoController* video() { return AdsFB_RewardVideoController::instance.get(); }
    static AdsFB_BannerController* banner() { return AdsFB_BannerController::instance.get(); }
};
}  // namespace

AdNetworkAdapter& AudienceNetwork() {
    // Created on the first call and shared by all later ones.
    static AudienceNetworkBinding binding;
    return binding;
}

}  // namespace mediation

// The AdMob adapter: a normal, a smart and a big (medium-rectangle) banner, one interstitial and
// the shared rewarded video, each with its readiness flag, gated by the AdmobFill switch. It makes
// no choice between networks; the manager and the screens call it.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "services/AdMobClient.h"

namespace mediation {

class AdsManagerMainMenu : public engine::MonoBehaviour {
public:
    static inline engine::Ref<AdsManagerMainMenu> instance;
    static inline std::shared_ptr<services::AdMobBannerView> nml_bannerView;
    static inline std::shared_ptr<services::AdMobBannerView> bannerView;
    static inline std::shared_ptr<services::AdMobBannerView> big_bannerView;
    static inline std::shared_ptr<services::AdMobInterstitial> InterstitialView;
    static inline std::shared_ptr<services::AdMobRewardBasedVideo> rewardBasedVideo;
    // The big banner is meant to be on screen; screens read and clear it.
    static inline bool IsBigBannerShowing = false;
    // A screen wants the large banner up (requested or shown, not hidden since): one that loads
    // after its screen has closed is hidden at once.
    static inline bool bigBannerWanted = false;

    bool checknormalbanner = false;
    bool checksmartbanner = false;
    bool checkbigbanner = false;
    bool is_admobban_show = false;
    bool check_interestitialAdmob = false;
    bool check_VideoAdmob = false;
    // Interstitial unit ladder: both false → custom, check1 only → high, both → normal.
    bool check1 = false;
    bool check2 = false;

    void Awake() override;
    void Start() override;

    void request_normal_banner();
    void show_normal_banner();
    void hide_normal_banner();
    void request_smart_banner();
    void showsmartbanner();
    void hidebanner();
    void request_Big_banner();
    void show_Big_banner();
    void hide_Big_banner();
    void Request_AdmobInterestitial();
    void request_interestitial();
    void show_interestitial();
    void request_rewardvideo();
    void showrewardvideo();
    bool getisrewardvideoavailable() const;

private:
    bool rewardHandlersAttached_ = false;
};

}  // namespace mediation

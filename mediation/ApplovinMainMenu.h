// AppLovin adapter: interstitials, the incentivised interstitial used as a rewarded video, and a
// banner at the configured position; the SDK's load events keep the manager's is_ApLovinbaner.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace mediation {

class ApplovinMainMenu : public engine::MonoBehaviour {
public:
    static inline engine::Ref<ApplovinMainMenu> ApplovinMainMenu_ins;

    std::string SDK_KEY;
    bool IsPreloadingRewardedVideo = false;
    bool bannershow = false;
    // The last banner show ended in "LOADFAILED"; cleared by a load request or a later "LOADED".
    bool bannerLoadFailed = false;

    void Start() override;

    void ShowInterstitial();
    void ShowRewardedInterstitial();
    void LoadRewardedInterstitial();
    void PreloadOrShowRewardedInterstitial();
    void ShowBanner();
    void hideBanner();
    void onAppLovinEventReceived(const std::string& ev);
    void Back();
};

}  // namespace mediation

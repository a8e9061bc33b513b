// The ad mediation manager: every interstitial, rewarded-video and banner request at a placement
// goes through here. It walks the configured network order of the placement (or a fixed rotation),
// asks the network adapters whether an ad is ready, shows the first ready one, asks the rest to
// load, and falls back to house ads. It never talks to an ad service itself.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "mediation/AdEvent.h"

namespace mediation {

class AdsMainManagerController : public engine::MonoBehaviour {
public:
    static inline engine::Ref<AdsMainManagerController> instance;

    // Raised by give_Reward when the player has earned a reward.
    static inline AdEvent videocomplete;
    // Raised when a house ad is closed; the screens' ad set-up asks for a banner again.
    static inline AdEvent crossbtn;

    // Interstitial rotation and house-ad fallback.
    std::int32_t total_AdNetwork = 6;
    std::int32_t count_Network = 0;
    std::int32_t max_attempt = 0;
    std::int32_t total_attempt = 12;
    std::int32_t lastattempt = 0;
    std::int32_t countlastattempt = 0;
    std::int32_t lasttotalattempt = 6;

    // Banner state, kept up to date by the adapters' load reports.
    bool is_admobbaner = false;
    bool is_facebookbaner = false;
    bool is_ApLovinbaner = false;
    bool is_unitybanner = false;
    bool is_nativebanercheck = false;
    // Banner rotation: 0 AdMob, 2 Audience Network, 3 AppLovin (1: see Load_Banner_Ad).
    std::int32_t ban_attempt = 0;

    void Awake() override;
    void Start() override;

    // Interstitials.
    void Load_Instertitial();
    void Load_Instertitial_Selection_Ad();
    void Load_Instertitial_GP_Ad();
    void Load_Splash_Ad();
    void Load_BuitinInstertitial_real();
    bool Load_BuitinInstertitial();
    bool show_ADnetworks(const std::string& name);
    bool show_netowrkAdmob();
    bool show_netowrkFB();
    bool show_netowrkUnityAd();
    bool show_netowrkChartboostAd();
    bool show_netowrkIronSource();
    bool show_netowrkApplovin();
    bool show_startapp();
    std::string get_adnetworkname(std::int32_t mp_id, std::int32_t order) const;
    std::string Get_Native_Priority(const std::string& tag);

    // Rewarded video.
    void loadReward_VideoAd();
    void Load_RewardedVideoAd();
    void Request_RewardedVideoAd();
    void Load_BuiltinVideo();
    bool show_VideoNetworks(const std::string& name);
    bool show_netowrk_video_Admob();
    bool show_netowrk_video_FB();
    bool show_netowrk_video_UnityAd();
    bool show_netowrk_video_Chartboost();
    bool show_netowrk_video_IronSource();
    bool show_netowrk_video_Applovin();
    void give_Reward();
    static void removeall_rewardevent();
    // A rewarded request now would show a video: a network it would try has one ready. Asks
    // nothing to load and records nothing.
    bool rewardedVideoReady() const;
    static void raise_fullinster_crossbtn_Event();

    // Banners.
    void Load_Banner_Ad();
    void Load_Buitin_Banner();
    void hide_Banner();
    bool show_bannerNetworks(const std::string& name);
    bool show_netowrk_banner_Admob();
    bool show_netowrk_banner_FB();
    bool show_netowrk_banner_ApLovin();
    bool show_netowrk_banner_Unity();

private:
    void waterfall(std::int32_t mp_id, bool fallback, const std::string& placement);
    void roundRobin(bool exitPlacement, const std::string& placement);
};

}  // namespace mediation

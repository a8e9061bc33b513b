#include "mediation/AdsMainManagerController.h"

#include "adsdk/AnalyticsEvent.h"
#include "adsdk/CorvixAds.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/LogText.h"
#include "mediation/AdsFB_BannerController.h"
#include "mediation/AdsFB_RewardVideoController.h"
#include "mediation/AdsManagerMainMenu.h"
#include "mediation/AdsStartappAdController.h"
#include "mediation/ApplovinMainMenu.h"
#include "mediation/HouseAdCalls.h"
#include "mediation/ImpressionJournal.h"
#include "mediation/MediationDecisions.h"
#include "mediation/NetworkTable.h"

namespace mediation {

using engine::Debug;
using ZelAdSdk::CorvixAds;

namespace {

constexpr const char* kNoName = "no_namefound";
constexpr int kWaterfallPasses = 3;
constexpr int kHouseSceneGif = 2;
constexpr int kHouseSceneFullScreen = 3;

void record(const char* event) {
    if (event) ZelAdSdk::AnalyticsEvent::Send(event);
}
void log(const char* line) {
    if (line) Debug::Log(line);
}

enum class Role { Interstitial, Rewarded, Banner };

// One show attempt by the texts of its row: log, readiness test, then load or show.
bool attempt(const AttemptTexts& t, AdNetworkAdapter& a, Role role, const char* network) {
    log(t.firstLog);
    const std::string& placement = MediationDecisions::CurrentPlacement();
    if (t.skipsReadyTest) {
        a.showSplash();
        MediationDecisions::Record(placement, network, "shown");
        return true;
    }
    bool ready = role == Role::Interstitial ? a.interstitialReady()
                 : role == Role::Rewarded   ? a.rewardedReady()
                                            : a.bannerReady();
    if (!ready) {
        log(t.notReadyLog);
        if (t.loadsWhenNotReady) {
            if (role == Role::Interstitial) a.loadInterstitial();
            if (role == Role::Rewarded) a.loadRewarded();
            if (role == Role::Banner) a.loadBanner();
        }
        MediationDecisions::Record(placement, network, "not ready");
        return false;
    }
    log(t.readyLog);
    record(t.event);
    if (role == Role::Interstitial) a.showInterstitial();
    if (role == Role::Rewarded) a.showRewarded();
    if (role == Role::Banner) a.showBanner();
    MediationDecisions::Record(placement, network, "shown");
    return true;
}

bool attemptByName(const std::string& name, Role role) {
    const NetworkRow* row = FindNetwork(name);
    const AttemptTexts* texts = nullptr;
    if (row)
        texts = role == Role::Interstitial ? row->interstitial : role == Role::Rewarded ? row->rewarded : row->banner;
    if (!texts) {
        MediationDecisions::Record(MediationDecisions::CurrentPlacement(), name, "unknown name");
        return false;
    }
    log(texts->dispatcherLog);
    return attempt(*texts, row->adapter(), role, row->name);
}

bool attemptNamed(const char* name, Role role) {
    const NetworkRow* row = FindNetwork(name);
    const AttemptTexts* texts = role == Role::Interstitial ? row->interstitial
                                : role == Role::Rewarded   ? row->rewarded
                                                           : row->banner;
    return attempt(*texts, row->adapter(), role, row->name);
}

}  // namespace

void AdsMainManagerController::Awake() {
    instance = engine::Ref<AdsMainManagerController>(this);
    engine::DontDestroyOnLoad(&gameObject());
    ImpressionJournal::Install();
}

void AdsMainManagerController::Start() {
    is_admobbaner = false;
    is_facebookbaner = false;
    is_ApLovinbaner = false;
    is_unitybanner = false;
    is_nativebanercheck = false;
}

// ---- Interstitials ----

std::string AdsMainManagerController::get_adnetworkname(std::int32_t mp_id, std::int32_t order) const {
    return CorvixAds::ni.idnetowrk.get_adnetworkname(mp_id, order);
}

bool AdsMainManagerController::show_ADnetworks(const std::string& name) {
    return attemptByName(name, Role::Interstitial);
}

bool AdsMainManagerController::show_netowrkAdmob() { return attemptNamed("admob", Role::Interstitial); }
bool AdsMainManagerController::show_netowrkFB() { return attemptNamed("fb", Role::Interstitial); }
bool AdsMainManagerController::show_netowrkUnityAd() { return attemptNamed("unityad", Role::Interstitial); }
bool AdsMainManagerController::show_netowrkChartboostAd() { return attemptNamed("chartboost", Role::Interstitial); }
bool AdsMainManagerController::show_netowrkIronSource() { return attemptNamed("ironsource", Role::Interstitial); }
bool AdsMainManagerController::show_netowrkApplovin() { return attemptNamed("applovin", Role::Interstitial); }

bool AdsMainManagerController::show_startapp() {
    Debug::Log("show_startapp Func Called . . . . .");
    auto* startapp = AdsStartappAdController::instance.get();
    if (!startapp || !startapp->is_interstAvailable) {
        if (startapp) startapp->request_interstad();
        MediationDecisions::Record(MediationDecisions::CurrentPlacement(), "startapp", "not ready");
        return false;
    }
    record("ADShow StartApp");
    startapp->show_interestitialad();
    MediationDecisions::Record(MediationDecisions::CurrentPlacement(), "startapp", "shown");
    return true;
}

void AdsMainManagerController::waterfall(std::int32_t mp_id, bool fallback, const std::string& placement) {
    MediationDecisions::SetPlacement(placement);
    for (int pass = 0; pass < kWaterfallPasses; ++pass) {
        std::int32_t position = 0;
        std::string name = get_adnetworkname(mp_id, position);
        if (name == kNoName) break;
        while (name != kNoName) {
            if (show_ADnetworks(name)) return;
            name = get_adnetworkname(mp_id, ++position);
        }
    }
    if (fallback) Load_BuitinInstertitial_real();
}

void AdsMainManagerController::roundRobin(bool exitPlacement, const std::string& placement) {
    MediationDecisions::SetPlacement(placement);
    struct Slot {
        AdNetworkAdapter& (*adapter)();
        const char* network;
        const char* event;
        bool keepsAttempts;  // a show that leaves max_attempt as it was
    };
    static const Slot kFb{AudienceNetwork, "fb", "ADShow Facebook", false};
    static const Slot kUnity{UnityAdsNetwork, "unityad", "ADShow UnityAD", true};
    static const Slot kAdmob{AdMobNetwork, "admob", "ADShow Admob", false};
    static const Slot kChartboost{ChartboostNetwork, "chartboost", "Chartboost Ad show", false};
    static const Slot kIronSource{IronSourceNetwork, "ironsource", "ironSource Ad show", false};
    static const Slot kApplovin{AppLovinNetwork, "applovin", "aplovin Ad show", false};
    const Slot* selectionSlots[6] = {&kFb, &kUnity, &kAdmob, &kChartboost, &kIronSource, &kApplovin};
    const Slot* exitSlots[6] = {&kFb, nullptr, &kUnity, &kChartboost, &kIronSource, &kApplovin};
    const Slot* const* slots = exitPlacement ? exitSlots : selectionSlots;

    // One failed try; true when it reached the limit and sent the request to the fallback.
    auto miss = [this, &placement] {
        ++max_attempt;
        if (max_attempt < total_attempt) return false;
        max_attempt = 0;
        MediationDecisions::Record(placement, "rotation", "limit, fallback");
        Load_BuitinInstertitial_real();
        return true;
    };
    if (total_AdNetwork <= 0) return;
    while (true) {
        bool ranBlock = false;
        for (int block = 0; block < 6; ++block) {
            if (count_Network % total_AdNetwork != block) continue;
            ranBlock = true;
            ++count_Network;
            const Slot* slot = slots[block];
            if (!slot) {
                MediationDecisions::Record(placement, "(empty slot)", "not ready");
                if (miss()) return;
                continue;
            }
            AdNetworkAdapter& a = slot->adapter();
            if (a.interstitialReady()) {
                record(slot->event);
                a.showInterstitial();
                if (!slot->keepsAttempts) max_attempt = 0;
                MediationDecisions::Record(placement, slot->network, "shown");
                return;
            }
            a.loadInterstitial();
            MediationDecisions::Record(placement, slot->network, "not ready");
            if (miss()) return;
            if (exitPlacement && block == 5) {
                // The exit rotation takes one further step after an AppLovin miss.
                ++count_Network;
                if (miss()) return;
            }
        }
        // Slots beyond the six blocks (a larger total_AdNetwork) have nothing to run.
        if (!ranBlock) return;
    }
}

void AdsMainManagerController::Load_Instertitial() {
    if (CorvixAds::Ad_RoundRobin)
        roundRobin(true, "exit");
    else
        waterfall(2, true, "exit");
}

void AdsMainManagerController::Load_Instertitial_Selection_Ad() {
    if (CorvixAds::Ad_RoundRobin)
        roundRobin(false, "selection");
    else
        waterfall(0, true, "selection");
}

void AdsMainManagerController::Load_Instertitial_GP_Ad() {
    if (CorvixAds::Ad_RoundRobin)
        roundRobin(false, "gp");
    else
        waterfall(1, true, "gp");
}

void AdsMainManagerController::Load_Splash_Ad() { waterfall(8, false, "splash"); }

bool AdsMainManagerController::Load_BuitinInstertitial() { return false; }

void AdsMainManagerController::Load_BuitinInstertitial_real() {
    const std::string placement = MediationDecisions::CurrentPlacement();
    auto limitReached = [this] {
        if (countlastattempt != lasttotalattempt) return false;
        countlastattempt = 0;
        return true;
    };
    // With the shipped limit a request ends within two rounds; the bound only keeps a changed
    // limit that can never be met from stalling the frame.
    for (int round = 0; round < 64; ++round) {
        Debug::Log("static fullscreen AD");
        record("ADShow Not AT ALL");
        if (lastattempt == 0) {
            lastattempt = 1;
            ++countlastattempt;
            if (CorvixAds::AD_DisableStartApp) {
                MediationDecisions::Record(placement, "startapp", "disabled");
                return;
            }
            auto* startapp = AdsStartappAdController::instance.get();
            if (startapp && startapp->is_interstAvailable) {
                record("ADShow StartApp");
                startapp->show_interestitialad();
                countlastattempt = 0;
                MediationDecisions::Record(placement, "startapp", "shown");
                return;
            }
            if (startapp) startapp->request_interstad();
            MediationDecisions::Record(placement, "startapp", "not ready");
            if (limitReached()) return;
        }
        if (lastattempt == 1) {
            lastattempt = 2;
            ++countlastattempt;
            if (!CorvixAds::arlistgif.empty() && HouseAdCalls::GifCached()) {
                record("ADShow Gif");
                hide_Banner();
                engine::SceneManager::LoadScene(kHouseSceneGif, engine::LoadSceneMode::Additive);
                countlastattempt = 0;
                MediationDecisions::Record(placement, "house gif", "shown");
                return;
            }
            MediationDecisions::Record(placement, "house gif", "not ready");
            if (limitReached()) return;
        }
        if (lastattempt == 2) {
            lastattempt = 3;
            ++countlastattempt;
            if (!CorvixAds::arlistfullinster.empty() && HouseAdCalls::FullFirstAvailable()) {
                record("ADShow fullscreen");
                hide_Banner();
                engine::SceneManager::LoadScene(kHouseSceneFullScreen, engine::LoadSceneMode::Additive);
                countlastattempt = 0;
                MediationDecisions::Record(placement, "house full-screen", "shown");
                return;
            }
            MediationDecisions::Record(placement, "house full-screen", "not ready");
            if (limitReached()) return;
        }
        if (lastattempt >= 3) {
            lastattempt = 0;
            if (limitReached()) return;
        }
    }
}

std::string AdsMainManagerController::Get_Native_Priority(const std::string& tag) {
    Debug::Log("********************************** tag " + engine::LogText(tag));
    std::int32_t mp_id = 5;
    if (tag == "Splash") mp_id = 6;
    if (tag == "Panal") mp_id = 7;
    std::string name = get_adnetworkname(mp_id, 0);
    Debug::Log("**********************************" + engine::LogText(name));
    return name;
}

// ---- Rewarded video ----

bool AdsMainManagerController::show_VideoNetworks(const std::string& name) {
    return attemptByName(name, Role::Rewarded);
}
bool AdsMainManagerController::show_netowrk_video_Admob() { return attemptNamed("admob", Role::Rewarded); }
bool AdsMainManagerController::show_netowrk_video_FB() { return attemptNamed("fb", Role::Rewarded); }
bool AdsMainManagerController::show_netowrk_video_UnityAd() { return attemptNamed("unityad", Role::Rewarded); }
bool AdsMainManagerController::show_netowrk_video_Chartboost() { return attemptNamed("chartboost", Role::Rewarded); }
bool AdsMainManagerController::show_netowrk_video_IronSource() { return attemptNamed("ironsource", Role::Rewarded); }
bool AdsMainManagerController::show_netowrk_video_Applovin() { return attemptNamed("applovin", Role::Rewarded); }

void AdsMainManagerController::loadReward_VideoAd() {
    MediationDecisions::SetPlacement("rewarded");
    record("First RewardVideo Call");
    if (!CorvixAds::VideoAd_RoundRobin) {
        for (std::int32_t position = 0;; ++position) {
            std::string name = get_adnetworkname(4, position);
            if (name == kNoName) {
                Load_BuiltinVideo();
                return;
            }
            if (show_VideoNetworks(name)) return;
        }
    }
    // Despite the switch's name this is a fixed priority chain; nothing rotates.
    AdNetworkAdapter& fb = AudienceNetwork();
    if (fb.rewardedReady()) {
        record("RewardVideo Facebook");
        fb.showRewarded();
        return;
    }
    fb.loadRewarded();
    if (UnityAdsNetwork().rewardedReady()) {
        record("RewardVideo Unity");
        UnityAdsNetwork().showRewarded();
        return;
    }
    AdNetworkAdapter& admob = AdMobNetwork();
    if (admob.rewardedReady()) {
        record("RewardVideo Admob");
        admob.showRewarded();
        return;
    }
    admob.loadRewarded();
    AdNetworkAdapter& chartboost = ChartboostNetwork();
    if (chartboost.rewardedReady()) {
        record("RewardVideo Chartboost");
        chartboost.showRewarded();
        return;
    }
    chartboost.loadRewarded();
    StartAppNetwork().loadRewarded();
    if (IronSourceNetwork().rewardedReady()) {
        record("RewardVideo ironsource");
        IronSourceNetwork().showRewarded();
        return;
    }
    AdNetworkAdapter& applovin = AppLovinNetwork();
    if (applovin.rewardedReady()) {
        record("RewardVideo Applovin");
        applovin.showRewarded();
    } else {
        applovin.loadRewarded();
    }
}

void AdsMainManagerController::Load_RewardedVideoAd() {
    removeall_rewardevent();
    MediationDecisions::SetPlacement("rewarded");
    record("First RewardVideo Call");
    AdNetworkAdapter& fb = AudienceNetwork();
    if (fb.rewardedReady()) {
        record("RewardVideo Facebook");
        fb.showRewarded();
        return;
    }
    fb.loadRewarded();
    if (UnityAdsNetwork().rewardedReady()) {
        record("RewardVideo Unity");
        UnityAdsNetwork().showRewarded();
        return;
    }
    StartAppNetwork().loadRewarded();
    AdNetworkAdapter& admob = AdMobNetwork();
    if (admob.rewardedReady()) {
        record("RewardVideo Admob");
        admob.showRewarded();
        return;
    }
    // It shows only when the SDK itself reports a loaded video.
    admob.showRewarded();
    if (IronSourceNetwork().rewardedReady()) {
        record("RewardVideo ironsource");
        IronSourceNetwork().showRewarded();
        return;
    }
    AdNetworkAdapter& applovin = AppLovinNetwork();
    if (applovin.rewardedReady()) {
        record("RewardVideo Applovin");
        applovin.showRewarded();
    } else {
        applovin.loadRewarded();
    }
}

void AdsMainManagerController::Load_BuiltinVideo() {
    if (CorvixAds::AD_DisableStartApp) return;
    record("RewardVideo StartApp");
    StartAppNetwork().loadRewarded();
}

void AdsMainManagerController::give_Reward() {
    Debug::Log("Manager Controller Give Reward.");
    record("Video Reward");
    videocomplete.Raise();
    Request_RewardedVideoAd();
}

void AdsMainManagerController::Request_RewardedVideoAd() {
    auto flag = [](bool b) { return b ? "True" : "False"; };
    auto* startapp = AdsStartappAdController::instance.get();
    auto* admob = AdsManagerMainMenu::instance.get();
    AdNetworkAdapter& fb = AudienceNetwork();
    const bool fbLoaded = fb.rewardedReady();
    const bool unityReady = UnityAdsNetwork().rewardedReady();
    const bool ironReady = IronSourceNetwork().rewardedReady();
    Debug::Log(std::string("fb-") + flag(fbLoaded) + "Un-" + flag(unityReady) + "St-" +
               flag(startapp && startapp->is_videoAvailble) + "Ad-" + flag(admob && admob->check_VideoAdmob) +
               "Mp-irs" + flag(ironReady));
    if (fbLoaded) return;
    fb.loadRewarded();
    if (unityReady || (admob && admob->check_VideoAdmob)) return;
    AdMobNetwork().loadRewarded();
    if (ironReady) return;
    AdNetworkAdapter& applovin = AppLovinNetwork();
    if (applovin.rewardedReady()) return;
    applovin.loadRewarded();
}

void AdsMainManagerController::removeall_rewardevent() { videocomplete.Clear(); }

void AdsMainManagerController::raise_fullinster_crossbtn_Event() { crossbtn.Raise(); }

// ---- Banners ----

bool AdsMainManagerController::show_bannerNetworks(const std::string& name) {
    return attemptByName(name, Role::Banner);
}
bool AdsMainManagerController::show_netowrk_banner_Admob() { return attemptNamed("admob", Role::Banner); }
bool AdsMainManagerController::show_netowrk_banner_FB() { return attemptNamed("fb", Role::Banner); }
bool AdsMainManagerController::show_netowrk_banner_ApLovin() { return attemptNamed("applovin", Role::Banner); }

bool AdsMainManagerController::show_netowrk_banner_Unity() {
    static constexpr AttemptTexts kUnityBanner{nullptr, "unity banner", nullptr, nullptr, "ADShow Banner unity"};
    return attempt(kUnityBanner, UnityBannerNetwork(), Role::Banner, "unity");
}

void AdsMainManagerController::Load_Banner_Ad() {
    auto* applovin = ApplovinMainMenu::ApplovinMainMenu_ins.get();
    auto* admob = AdsManagerMainMenu::instance.get();
    auto* fbBanner = AdsFB_BannerController::instance.get();
    if ((applovin && applovin->bannershow) || (admob && admob->is_admobban_show) ||
        (fbBanner && fbBanner->is_fb_bannershow))
        return;
    MediationDecisions::SetPlacement("banner");
    Debug::Log("No Banner Showing Calling Banner");
    record("First Banner");
    if (!CorvixAds::BannerAd_RoundRobin) {
        for (std::int32_t position = 0;; ++position) {
            std::string name = get_adnetworkname(3, position);
            if (name == kNoName) {
                Load_Buitin_Banner();
                return;
            }
            if (show_bannerNetworks(name)) return;
        }
    }
    // State 1 (after an AdMob or an AppLovin miss) hands the next request on to the Audience
    // Network state, so the rotation never stalls there.
    if (ban_attempt == 1) ban_attempt = 2;
    if (ban_attempt == 0) {
        if (is_admobbaner) {
            record("ADShow Banner Admob");
            AdMobNetwork().showBanner();
            MediationDecisions::Record("banner", "admob", "shown");
            return;
        }
        AdMobNetwork().loadBanner();
        MediationDecisions::Record("banner", "admob", "not ready");
        ban_attempt = 1;
    }
    if (ban_attempt == 2) {
        if (is_facebookbaner) {
            record("ADShow Banner Facebook");
            AudienceNetwork().showBanner();
            MediationDecisions::Record("banner", "fb", "shown");
            return;
        }
        ban_attempt = 3;
        AudienceNetwork().loadBanner();
        MediationDecisions::Record("banner", "fb", "not ready");
    }
    if (ban_attempt == 3) {
        ban_attempt = 0;
        if (is_ApLovinbaner) {
            record("ADShow Banner applovin");
            AppLovinNetwork().showBanner();
            MediationDecisions::Record("banner", "applovin", "shown");
            return;
        }
        ban_attempt = 1;
        MediationDecisions::Record("banner", "applovin", "not ready");
        Load_Buitin_Banner();
    }
}

void AdsMainManagerController::Load_Buitin_Banner() {
    if (CorvixAds::AD_DisableStartApp) return;
    record("NotATALL Banner");
    MediationDecisions::Record(MediationDecisions::CurrentPlacement(), "house", "nothing shown");
}

void AdsMainManagerController::hide_Banner() {
    if (auto* admob = AdsManagerMainMenu::instance.get()) {
        admob->hide_normal_banner();
        admob->hidebanner();
    }
    auto* fbBanner = AdsFB_BannerController::instance.get();
    if (fbBanner && is_facebookbaner && fbBanner->is_fb_bannershow) {
        fbBanner->DestroyBanner();
        fbBanner->loadbanner();
    }
    if (auto* applovin = ApplovinMainMenu::ApplovinMainMenu_ins.get()) applovin->hideBanner();
}

}  // namespace mediation

/*
 * Turns each ad request into a walk over network names, taken from the configured order lists or
 * from slot tables and chains fixed in code. A name leads to a table row, which gives the adapter
 * and the texts for the role; attempt() then tests readiness and shows the ad, or may ask for a
 * load. Exit, selection and gp requests that find nothing go on to the house-ad steps. The
 * rotations keep their position in member fields, so where one request stops decides where the
 * next begins. Requests set the current placement first, because the attempts read it back for
 * their records.
 */
#include "mediation/AdsMainManagerController.h"

#include "adsdk/AnalyticsEvent.h"
#include "adsdk/CorvixAds.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/LogText.h"
#include "mediation/FrequencyCap.h"
#include "mediation/HouseAdCalls.h"
#include "mediation/ImpressionJournal.h"
#include "mediation/MediationDecisions.h"
#include "mediation/NetworkTable.h"

namespace mediation {

using engine::Debug;
using ZelAdSdk::CorvixAds;

namespace {

// The end marker of an order list. The walks below stop on exactly this text, so it has to match
// what get_adnetworkname returns past the last name.
constexpr const char* kNoName = "no_namefound";
// Full walks over an order within one request: two names that are never ready make six attempts
// before the fallback.
constexpr int kWaterfallPasses = 3;
// Scene numbers handed to SceneManager::LoadScene; they must stay in step with the order of scenes
// in the build.
constexpr int kHouseSceneGif = 2;
constexpr int kHouseSceneFullScreen = 3;

// Null means the row has no event for this step, so nothing is sent; log() below treats a null
// line the same way.
void record(const char* event) {
    if (event) ZelAdSdk::AnalyticsEvent::Send(event);
}
void log(const char* line) {
    if (line) Debug::Log(line);
}

// Picks the texts of a row and the adapter calls of an attempt. The conditional chains below treat
// whatever is neither Interstitial nor Rewarded as Banner, so a new value needs its own branch in
// each of them.
enum class Role { Interstitial, Rewarded, Banner };

// One show attempt by the texts of its row: log, readiness test, then load or show.
bool attempt(const AttemptTexts& t, AdNetworkAdapter& a, Role role, const char* network) {
    // The placement is read from shared state, not passed in. The single-network show methods do
    // not set it, so a direct call to one is recorded under whatever placement was set last.
    const std::string& placement = MediationDecisions::CurrentPlacement();
    // A switched-off network in an order is passed over, so the walk goes on to the next one.
    if (!a.enabled()) {
        MediationDecisions::Record(placement, network, "disabled");
        return false;
    }
    log(t.firstLog);
    // Splash path: the adapter is not asked whether an ad is ready, and the result is true
    // regardless, so a waterfall that reaches such a row ends there.
    if (t.skipsReadyTest) {
        ImpressionJournal::NoteRequest(placement, network, services::AdKind::Splash, true);
        a.showSplash();
        MediationDecisions::Record(placement, network, "shown");
        return true;
    }
    bool ready = role == Role::Interstitial ? a.interstitialReady()
                 : role == Role::Rewarded   ? a.rewardedReady()
                                            : a.bannerReady();
    // Noted before the branch on readiness, so the journal gets the misses as well as the shows.
    ImpressionJournal::NoteRequest(placement, network,
                                   role == Role::Interstitial ? services::AdKind::Interstitial
                                   : role == Role::Rewarded   ? services::AdKind::Rewarded
                                                              : services::AdKind::Banner,
                                   ready);
    if (!ready) {
        log(t.notReadyLog);
        // The load serves a later attempt. This one still counts as a miss, and the caller moves
        // on to its next network.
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

// A name the table has no row for, or whose row lacks the role: recorded, and not shown.
bool unknownName(const std::string& name) {
    MediationDecisions::Record(MediationDecisions::CurrentPlacement(), name, "unknown name");
    return false;
}

// A missing row and a row without this role both come back as null, so callers need one test for
// either case.
const AttemptTexts* textsFor(const NetworkRow* row, Role role) {
    if (!row) return nullptr;
    return role == Role::Interstitial ? row->interstitial : role == Role::Rewarded ? row->rewarded : row->banner;
}

// An attempt at a network by name. Only the order dispatchers write the dispatcher's line.
bool attemptByName(const std::string& name, Role role, bool byDispatcher) {
    const NetworkRow* row = FindNetwork(name);
    const AttemptTexts* texts = textsFor(row, role);
    // Must come before row->adapter(): texts that are not null also prove that row is not null.
    if (!texts) return unknownName(name);
    if (byDispatcher) log(texts->dispatcherLog);
    return attempt(*texts, row->adapter(), role, row->name);
}

// Used by the single-network methods, which skip the order but keep the same readiness test,
// events and records.
bool attemptNamed(const char* name, Role role) { return attemptByName(name, role, false); }

// A fixed rewarded chain, up to the first network that shows. It writes no log lines and records
// no decisions.
void walkChain(const std::vector<ChainLink>& chain) {
    for (const ChainLink& link : chain) {
        const NetworkRow* row = FindNetwork(link.name);
        const AttemptTexts* texts = textsFor(row, Role::Rewarded);
        // A Load link needs only a row, since it uses no texts. The other steps read texts further
        // down, so a row without the rewarded role is passed over here and the chain goes on.
        if (!row || (link.step != ChainStep::Load && !texts)) {
            unknownName(link.name);
            continue;
        }
        AdNetworkAdapter& a = row->adapter();
        // Loads without asking for readiness and never ends the walk, so a Load link can prepare a
        // network while a later link shows its video.
        if (link.step == ChainStep::Load) {
            a.loadRewarded();
            continue;
        }
        if (a.rewardedReady()) {
            record(texts->roundRobinEvent);
            a.showRewarded();
            return;
        }
        // An AttemptOrShow link calls show even though the network said it was not ready. The walk
        // does not stop after that call, so the links behind it are still tried.
        if (link.step == ChainStep::AttemptOrShow)
            a.showRewarded();
        else if (texts->loadsWhenNotReady)
            a.loadRewarded();
    }
}

}  // namespace

void AdsMainManagerController::Awake() {
    // Set in Awake, so that other components can reach the manager from their own Start.
    instance = engine::Ref<AdsMainManagerController>(this);
    engine::DontDestroyOnLoad(&gameObject());
    FrequencyCap::Install();
    ImpressionJournal::Install();
}

void AdsMainManagerController::Start() {
    // The adapters' load reports raise these flags. One raised before this Start runs is cleared
    // again, so a banner has to be reported after it to count.
    is_admobbaner = false;
    is_facebookbaner = false;
    is_ApLovinbaner = false;
    is_unitybanner = false;
    is_nativebanercheck = false;
}

// ---- Interstitials ----

std::string AdsMainManagerController::get_adnetworkname(std::int32_t mp_id, std::int32_t order) const {
    // The list numbers used in this class are 0 selection, 1 gp, 2 exit, 3 banner, 4 rewarded, 5
    // to 7 native (5 is the default, 6 Splash, 7 Panal) and 8 splash. Positions count from 0.
    return CorvixAds::ni.idnetowrk.get_adnetworkname(mp_id, order);
}

bool AdsMainManagerController::show_ADnetworks(const std::string& name) {
    return attemptByName(name, Role::Interstitial, true);
}

bool AdsMainManagerController::show_netowrkAdmob() { return attemptNamed("admob", Role::Interstitial); }
bool AdsMainManagerController::show_netowrkFB() { return attemptNamed("fb", Role::Interstitial); }
bool AdsMainManagerController::show_netowrkUnityAd() { return attemptNamed("unityad", Role::Interstitial); }
bool AdsMainManagerController::show_netowrkChartboostAd() { return attemptNamed("chartboost", Role::Interstitial); }
bool AdsMainManagerController::show_netowrkIronSource() { return attemptNamed("ironsource", Role::Interstitial); }
bool AdsMainManagerController::show_netowrkApplovin() { return attemptNamed("applovin", Role::Interstitial); }

// The StartApp interstitial (an order's "startapp" means its splash ad instead).
bool AdsMainManagerController::show_startapp() {
    // Goes straight to the StartApp adapter, because a lookup of the name would give the splash
    // texts. The null entries are log lines that are not written.
    static constexpr AttemptTexts kStartAppInter{nullptr, "show_startapp Func Called . . . . .", nullptr, nullptr,
                                                 "ADShow StartApp"};
    return attempt(kStartAppInter, StartAppNetwork(), Role::Interstitial, "startapp");
}

void AdsMainManagerController::waterfall(std::int32_t mp_id, bool fallback, const std::string& placement) {
    MediationDecisions::SetPlacement(placement);
    // Each pass starts again at position 0, and the first show ends the whole request. The inner
    // loop has no other exit than a show or the end marker. An empty list leaves at once, straight
    // to the fallback if the placement has one.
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
        const char* network;  // null: an empty slot
        bool keepsAttempts;   // a show that leaves max_attempt as it was
    };
    // The array index is the block number that count_Network selects. The selection table also
    // serves gp. Both tables share count_Network and max_attempt, so an exit request continues
    // from the position a selection request left.
    static constexpr Slot kSelectionSlots[6] = {{"fb", false},         {"unityad", true},     {"admob", false},
                                                {"chartboost", false}, {"ironsource", false}, {"applovin", false}};
    static constexpr Slot kExitSlots[6] = {{"fb", false},         {nullptr, false},      {"unityad", true},
                                           {"chartboost", false}, {"ironsource", false}, {"applovin", false}};
    const Slot* slots = exitPlacement ? kExitSlots : kSelectionSlots;

    // One failed try; true when it reached the limit and sent the request to the fallback.
    auto miss = [this, &placement] {
        // max_attempt outlives the request. With the shipped total_attempt of 12 and a counter at
        // 0, misses 1 to 11 go on and the 12th resets it and calls the house-ad fallback, which is
        // two full turns of six slots.
        ++max_attempt;
        if (max_attempt < total_attempt) return false;
        max_attempt = 0;
        MediationDecisions::Record(placement, "rotation", "limit, fallback");
        Load_BuitinInstertitial_real();
        return true;
    };
    // Guards the remainder below against division by zero.
    if (total_AdNetwork <= 0) return;
    while (true) {
        bool ranBlock = false;
        for (int block = 0; block < 6; ++block) {
            // count_Network grows inside the loop, so one pass can run several blocks: starting at
            // 4 with six networks it runs blocks 4 and 5, then the next pass begins at block 0.
            // With three networks only blocks 0 to 2 are ever chosen.
            if (count_Network % total_AdNetwork != block) continue;
            ranBlock = true;
            // Advanced before the outcome is known, so after a show the next request starts at the
            // following slot.
            ++count_Network;
            const Slot& slot = slots[block];
            const NetworkRow* row = slot.network ? FindNetwork(slot.network) : nullptr;
            const AttemptTexts* texts = textsFor(row, Role::Interstitial);
            if (!texts) {
                // Both cases count as a miss, so an empty slot uses up one of the allowed
                // attempts.
                if (slot.network)
                    unknownName(slot.network);
                else
                    MediationDecisions::Record(placement, "(empty slot)", "not ready");
                if (miss()) return;
                continue;
            }
            AdNetworkAdapter& a = row->adapter();
            if (a.interstitialReady()) {
                record(texts->roundRobinEvent);
                a.showInterstitial();
                // A show normally gives the next request a full set of attempts. After a Unity Ads
                // show the misses so far still count towards the limit.
                if (!slot.keepsAttempts) max_attempt = 0;
                MediationDecisions::Record(placement, row->name, "shown");
                return;
            }
            a.loadInterstitial();
            MediationDecisions::Record(placement, row->name, "not ready");
            if (miss()) return;
            // With six networks this steps over block 0. An exit request starting from zero with
            // nothing ready misses six times, takes the extra step as the 7th miss, resumes at
            // block 1, and reaches the limit of 12 at the second AppLovin miss.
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
    // Tested before any walk, so a held request moves no rotation counter and asks no network to
    // load.
    if (FrequencyCap::Holds("exit")) return;
    if (CorvixAds::Ad_RoundRobin)
        roundRobin(true, "exit");
    else
        waterfall(2, true, "exit");
}

void AdsMainManagerController::Load_Instertitial_Selection_Ad() {
    if (FrequencyCap::Holds("selection")) return;
    if (CorvixAds::Ad_RoundRobin)
        roundRobin(false, "selection");
    else
        waterfall(0, true, "selection");
}

void AdsMainManagerController::Load_Instertitial_GP_Ad() {
    if (FrequencyCap::Holds("gp")) return;
    if (CorvixAds::Ad_RoundRobin)
        roundRobin(false, "gp");
    else
        waterfall(1, true, "gp");
}

// Uses its order list whatever Ad_RoundRobin says, asks no frequency cap here, and shows no house
// ad when the list yields nothing.
void AdsMainManagerController::Load_Splash_Ad() { waterfall(8, false, "splash"); }

// Shows nothing and reports that; the working fallback is Load_BuitinInstertitial_real.
bool AdsMainManagerController::Load_BuitinInstertitial() { return false; }

void AdsMainManagerController::Load_BuitinInstertitial_real() {
    const std::string placement = MediationDecisions::CurrentPlacement();
    auto limitReached = [this] {
        // Resets the counter as it reports the limit, so the next request starts counting from 0.
        // The test is for equality, so it has to follow each counted miss that lets the request go
        // on.
        if (countlastattempt != lasttotalattempt) return false;
        countlastattempt = 0;
        return true;
    };
    // With the shipped limit a request ends within two rounds; the bound only keeps a changed
    // limit that can never be met from stalling the frame.
    for (int round = 0; round < 64; ++round) {
        Debug::Log("static fullscreen AD");
        record("ADShow Not AT ALL");
        // lastattempt is the step to try next: 0 StartApp, 1 house gif, 2 house full-screen, 3
        // wrap to 0. Each step moves it on before trying, so the next request starts with a
        // different source. From 0 with nothing available, two rounds count six misses, and the
        // sixth meets the shipped limit.
        if (lastattempt == 0) {
            lastattempt = 1;
            ++countlastattempt;
            // Ends the request with nothing shown, but lastattempt is already 1, so the next
            // request begins with the house gif.
            if (CorvixAds::AD_DisableStartApp) {
                MediationDecisions::Record(placement, "startapp", "disabled");
                return;
            }
            AdNetworkAdapter& startapp = StartAppNetwork();
            if (startapp.interstitialReady()) {
                record("ADShow StartApp");
                startapp.showInterstitial();
                countlastattempt = 0;
                MediationDecisions::Record(placement, "startapp", "shown");
                return;
            }
            startapp.loadInterstitial();
            MediationDecisions::Record(placement, "startapp", "not ready");
            if (limitReached()) return;
        }
        if (lastattempt == 1) {
            lastattempt = 2;
            ++countlastattempt;
            if (!CorvixAds::arlistgif.empty() && HouseAdCalls::GifCached()) {
                record("ADShow Gif");
                // Banners go away before the house ad's scene is added. The additive load keeps
                // the current scene in place underneath.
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
    // An unrecognised tag, including an empty one, keeps list 5. Only the first name is returned,
    // and for an empty list that is the end marker, which the caller has to expect.
    std::int32_t mp_id = 5;
    if (tag == "Splash") mp_id = 6;
    if (tag == "Panal") mp_id = 7;
    std::string name = get_adnetworkname(mp_id, 0);
    Debug::Log("**********************************" + engine::LogText(name));
    return name;
}

// ---- Rewarded video ----

bool AdsMainManagerController::show_VideoNetworks(const std::string& name) {
    return attemptByName(name, Role::Rewarded, true);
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
        // One pass only, unlike the interstitial waterfall. The loop leaves through a show or
        // through the end marker, so nothing falls through to the chain below.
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
    walkChain(RewardedChain());
}

void AdsMainManagerController::Load_RewardedVideoAd() {
    // Drops handlers added earlier, so whoever wants this video's reward has to subscribe after
    // this call.
    removeall_rewardevent();
    MediationDecisions::SetPlacement("rewarded");
    record("First RewardVideo Call");
    walkChain(RewardedResetChain());
}

void AdsMainManagerController::Load_BuiltinVideo() {
    if (CorvixAds::AD_DisableStartApp) return;
    record("RewardVideo StartApp");
    // Only asks for a load; no video is shown by this method.
    StartAppNetwork().loadRewarded();
}

void AdsMainManagerController::give_Reward() {
    Debug::Log("Manager Controller Give Reward.");
    record("Video Reward");
    // Handlers run before the next videos are requested. Raising does not remove them, so one left
    // subscribed is called again for the next reward.
    videocomplete.Raise();
    Request_RewardedVideoAd();
}

void AdsMainManagerController::Request_RewardedVideoAd() {
    auto flag = [](bool b) { return b ? "True" : "False"; };
    AdNetworkAdapter& fb = AudienceNetwork();
    AdNetworkAdapter& admob = AdMobNetwork();
    const bool fbLoaded = fb.rewardedReady();
    const bool unityReady = UnityAdsNetwork().rewardedReady();
    const bool ironReady = IronSourceNetwork().rewardedReady();
    Debug::Log(std::string("fb-") + flag(fbLoaded) + "Un-" + flag(unityReady) + "St-" +
               flag(StartAppNetwork().rewardedReady()) + "Ad-" + flag(admob.rewardedReady()) + "Mp-irs" +
               flag(ironReady));
    // Each test ends the cascade as soon as a video is in stock. With nothing ready, Audience
    // Network, AdMob and AppLovin are all asked to load; with only Unity Ads ready, just Audience
    // Network is; with only IronSource ready, Audience Network and AdMob are. Unity Ads and
    // IronSource are only asked for readiness.
    if (fbLoaded) return;
    fb.loadRewarded();
    if (unityReady || admob.rewardedReady()) return;
    admob.loadRewarded();
    if (ironReady) return;
    AdNetworkAdapter& applovin = AppLovinNetwork();
    if (applovin.rewardedReady()) return;
    applovin.loadRewarded();
}

// The event belongs to the class, so this removes the handlers of every subscriber, not just the
// caller's.
void AdsMainManagerController::removeall_rewardevent() { videocomplete.Clear(); }

bool AdsMainManagerController::rewardedVideoReady() const {
    auto ready = [](const std::string& name) {
        const NetworkRow* row = FindNetwork(name);
        if (!row || !row->rewarded) return false;
        AdNetworkAdapter& a = row->adapter();
        return a.enabled() && a.rewardedReady();
    };
    // Follows the same choice of source as loadReward_VideoAd, so a change of chain or list there
    // belongs here too. Load links are left out because they never show. The StartApp fallback is
    // not counted either.
    if (CorvixAds::VideoAd_RoundRobin) {
        for (const ChainLink& link : RewardedChain())
            if (link.step != ChainStep::Load && ready(link.name)) return true;
        return false;
    }
    for (std::int32_t position = 0;; ++position) {
        std::string name = get_adnetworkname(4, position);
        if (name == kNoName) return false;
        if (ready(name)) return true;
    }
}

// House ads raise this when they close: they count as the full-screen ad they stood in for.
void AdsMainManagerController::raise_fullinster_crossbtn_Event() {
    // The cap is told first, so a handler that requests another ad does so after this close has
    // been registered.
    FrequencyCap::FullScreenClosed();
    crossbtn.Raise();
}

// ---- Banners ----

bool AdsMainManagerController::show_bannerNetworks(const std::string& name) {
    return attemptByName(name, Role::Banner, true);
}
bool AdsMainManagerController::show_netowrk_banner_Admob() { return attemptNamed("admob", Role::Banner); }
bool AdsMainManagerController::show_netowrk_banner_FB() { return attemptNamed("fb", Role::Banner); }
bool AdsMainManagerController::show_netowrk_banner_ApLovin() { return attemptNamed("applovin", Role::Banner); }

bool AdsMainManagerController::show_netowrk_banner_Unity() {
    // Uses the Unity banner adapter directly instead of looking up a row by name.
    static constexpr AttemptTexts kUnityBanner{nullptr, "unity banner", nullptr, nullptr, "ADShow Banner unity"};
    return attempt(kUnityBanner, UnityBannerNetwork(), Role::Banner, "unity");
}

void AdsMainManagerController::Load_Banner_Ad() {
    // Checked ahead of everything else, so while a banner is up a repeated request changes no
    // placement and no rotation state.
    for (const auto& row : NetworkTable())
        if (row.banner && row.adapter().bannerShowing()) return;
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
    // With nothing ready, the first request asks AdMob to load and stops at state 1. The second
    // starts at Audience Network, falls through to AppLovin within the same call, and ends at
    // state 1 again. AdMob's turn returns once AppLovin has shown a banner, which leaves state 0.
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
        // A show leaves ban_attempt at 2, so later requests keep starting with Audience Network
        // until it misses.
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
        // Set before the test, so an AppLovin show hands the next request to AdMob; the miss path
        // below overwrites it with 1.
        ban_attempt = 0;
        if (AppLovinNetwork().bannerReady()) {
            record("ADShow Banner applovin");
            AppLovinNetwork().showBanner();
            MediationDecisions::Record("banner", "applovin", "shown");
            return;
        }
        AppLovinNetwork().loadBanner();
        ban_attempt = 1;
        MediationDecisions::Record("banner", "applovin", "not ready");
        Load_Buitin_Banner();
    }
}

void AdsMainManagerController::Load_Buitin_Banner() {
    // No house banner is displayed here: the method only records that the request ended empty, and
    // with StartApp disabled it does not do even that.
    if (CorvixAds::AD_DisableStartApp) return;
    record("NotATALL Banner");
    MediationDecisions::Record(MediationDecisions::CurrentPlacement(), "house", "nothing shown");
}

// Every network that the banner orders know, in the table's order; the Unity Ads banner stays.
void AdsMainManagerController::hide_Banner() {
    // Asks each such adapter to hide without testing bannerShowing first, so hideBanner has to
    // cope with having no banner on screen.
    for (const auto& row : NetworkTable())
        if (row.banner) row.adapter().hideBanner();
}

}  // namespace mediation

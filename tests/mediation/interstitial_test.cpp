// Interstitial decisions of the mediation manager: the waterfall, the round-robin rotation and
// the house-ad fallback, over the network stand-ins.
#include "MediationFixture.h"
#include "mediation/AdsUnityAdsController.h"

namespace mediationtest {

namespace {
using ZelAdSdk::CorvixAds;
using Decisions = std::vector<std::string>;

class Interstitial : public MediationFixture {};

// After one full fallback request with nothing to show: two rounds of StartApp, GIF and
// full-screen picture, ending at the wrap-round step.
void expectOneEmptyFallback(Interstitial& t) {
    // Counts run from the last clearRecords() or the start of the test, so one fallback request
    // must have run since then. lastattempt is where the next one resumes; 3 is the wrap step,
    // reached after the full-screen picture.
    EXPECT_EQ(t.logCount("static fullscreen AD"), 2);
    EXPECT_EQ(t.eventCount("ADShow Not AT ALL"), 2);
    EXPECT_EQ(t.manager().lastattempt, 3);
    EXPECT_EQ(t.manager().countlastattempt, 0);
}
}  // namespace

// With nothing forced ready the request walks its whole list three times: 3 names times 3 passes
// is nine attempts before the fallback gets its turn.
TEST_F(Interstitial, Waterfall_nothingReady_threePassesThenOneFallback) {
    setOrder(0, {"fb", "admob", "chartboost"});
    start();
    manager().Load_Instertitial_Selection_Ad();
    EXPECT_EQ(logCount("facebook Func Called . . . . ."), 3);
    EXPECT_EQ(logCount("Admob Func Called . . . . ."), 3);
    EXPECT_EQ(logCount("In Showing chartboost Fun"), 3);
    EXPECT_EQ(logCount(" cache chartboost"), 3);
    // Each Audience Network attempt restarts its load; AdMob keeps the one in flight.
    EXPECT_EQ(sdkCount("fb", "interstitial_create"), 3);
    EXPECT_EQ(sdkCount("fb", "interstitial_dispose"), 3);
    EXPECT_EQ(sdkCount("chartboost", "cacheInterstitial"), 3);
    expectOneEmptyFallback(*this);
    // These two counters belong to the round-robin rotation, which ends at 12 in the tests below;
    // a waterfall request leaves them at 0.
    EXPECT_EQ(manager().count_Network, 0);
    EXPECT_EQ(manager().max_attempt, 0);
}

TEST_F(Interstitial, Waterfall_onlyUnknownNames_nothingShownThenFallback) {
    setOrder(1, {"mopub", "unity"});
    start();
    manager().Load_Instertitial_GP_Ad();
    // An unknown name still takes its turn and is recorded. Two names over three passes give six
    // entries, then the fallback's two rounds of three give six more.
    EXPECT_EQ(decisionNetworks(),
              (Decisions{"mopub", "unity", "mopub", "unity", "mopub", "unity", "startapp", "house gif",
                         "house full-screen", "startapp", "house gif", "house full-screen"}));
    expectOneEmptyFallback(*this);
}

TEST_F(Interstitial, Waterfall_emptyOrder_fallbackAtOnce_splashNever) {
    start();
    manager().Load_Instertitial();
    expectOneEmptyFallback(*this);

    // The first request has filled the records with fallback lines, so the zero counts for the
    // splash request need a fresh start.
    clearRecords();
    setOrder(8, {"admob", "fb"});
    manager().Load_Splash_Ad();
    EXPECT_EQ(logCount("Admob Func Called . . . . ."), 3);
    EXPECT_EQ(logCount("static fullscreen AD"), 0);
    EXPECT_EQ(eventCount("ADShow Not AT ALL"), 0);
}

TEST_F(Interstitial, Waterfall_showsFirstReadyAndStops) {
    AdSandbox::Force("chartboost", AdKind::Interstitial, AdOutcome::Ready);
    setOrder(0, {"admob", "chartboost", "fb"});
    start();
    manager().Load_Instertitial_Selection_Ad();
    // AdMob misses, Chartboost shows, and fb behind it is not asked. The show ends the walk in its
    // first pass, so AdMob appears once instead of three times.
    EXPECT_EQ(decisionNetworks(), (Decisions{"admob", "chartboost"}));
    EXPECT_EQ(logCount("Showing chartboost"), 1);
    EXPECT_EQ(logCount(" Available chartboost"), 1);
    EXPECT_EQ(events(), (Decisions{"ADShow Chartboost"}));
    EXPECT_TRUE(services::TestAdOverlay::IsOpen());
    EXPECT_EQ(services::TestAdOverlay::TopNetwork(), "chartboost");
}

TEST_F(Interstitial, RoundRobin_selectionFromSlot0_twelfthMissFallsBack) {
    CorvixAds::Ad_RoundRobin = true;
    start();
    // The six slots miss twice each, and the twelfth miss hands over to the fallback. The slot
    // counter keeps its running total of 12 rather than wrapping, while the miss counter goes back
    // to 0.
    manager().Load_Instertitial_Selection_Ad();
    const Decisions rotation = {"fb", "unityad", "admob", "chartboost", "ironsource", "applovin"};
    Decisions expected = rotation;
    expected.insert(expected.end(), rotation.begin(), rotation.end());
    expected.push_back("rotation");
    Decisions got = decisionNetworks();
    // The fallback's own decisions come after the rotation's, so just the first 13 entries are
    // compared. Stopping here on a shorter list keeps the iterator below from running past the
    // end.
    ASSERT_GE(got.size(), expected.size());
    EXPECT_EQ(Decisions(got.begin(), got.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(manager().count_Network, 12);
    EXPECT_EQ(manager().max_attempt, 0);
    expectOneEmptyFallback(*this);
    // The rotation writes no log lines of its own.
    EXPECT_EQ(logCount("facebook Func Called . . . . ."), 0);
}

TEST_F(Interstitial, RoundRobin_exit_emptySlotAndExtraStepAfterAppLovin) {
    CorvixAds::Ad_RoundRobin = true;
    start();
    // After AppLovin the counter moves one slot further, so the second round begins at the empty
    // slot and not at fb. Eleven slots visited plus the one stepped over give the 12 checked
    // below.
    manager().Load_Instertitial();
    Decisions got = decisionNetworks();
    const Decisions expected = {"fb",           "(empty slot)", "unityad",    "chartboost", "ironsource", "applovin",
                                "(empty slot)", "unityad",      "chartboost", "ironsource", "applovin",   "rotation"};
    ASSERT_GE(got.size(), expected.size());
    EXPECT_EQ(Decisions(got.begin(), got.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(manager().count_Network, 12);
    EXPECT_EQ(manager().max_attempt, 0);
}

TEST_F(Interstitial, RoundRobin_showResetsMisses_exceptUnityAds) {
    CorvixAds::Ad_RoundRobin = true;
    AdSandbox::Force("unityads", AdKind::Interstitial, AdOutcome::Ready);
    AdSandbox::Force("chartboost", AdKind::Interstitial, AdOutcome::Ready);
    start();
    // Slot 0 (Audience Network) misses, slot 1 (Unity Ads) shows and keeps the miss.
    manager().Load_Instertitial_GP_Ad();
    EXPECT_EQ(decisionNetworks(), (Decisions{"fb", "unityad"}));
    EXPECT_EQ(manager().count_Network, 2);
    // The miss of slot 0 stays on the count although Unity Ads showed. The slot counter, now 2, is
    // where the next request picks up, at AdMob.
    EXPECT_EQ(manager().max_attempt, 1);
    EXPECT_EQ(events(), (Decisions{"ADShow UnityAD"}));
    // Next request: AdMob (slot 2) misses, Chartboost shows and resets.
    clearRecords();
    manager().Load_Instertitial_GP_Ad();
    EXPECT_EQ(decisionNetworks(), (Decisions{"admob", "chartboost"}));
    EXPECT_EQ(manager().max_attempt, 0);
    // The rotation words a Chartboost show differently from the waterfall, which writes "ADShow
    // Chartboost".
    EXPECT_EQ(events(), (Decisions{"Chartboost Ad show"}));
}

TEST_F(Interstitial, RoundRobin_missesAddUpAcrossRequests) {
    CorvixAds::Ad_RoundRobin = true;
    start();
    // Stands for earlier requests that left ten misses and stopped before slot 3. Ten plus two
    // reaches the limit of 12, and the slot counter moves from 3 to 5.
    manager().max_attempt = 10;
    manager().count_Network = 3;
    manager().Load_Instertitial_Selection_Ad();
    // Two more misses (Chartboost, ironSource) reach the limit.
    EXPECT_EQ(decisionNetworks().front(), "chartboost");
    EXPECT_EQ(decisionNetworks()[1], "ironsource");
    EXPECT_EQ(decisionNetworks()[2], "rotation");
    EXPECT_EQ(manager().count_Network, 5);
}

struct FallbackCase {
    const char* name;
    // gif and full say whether a house ad is cached, not whether one is listed; both lists are
    // filled in every row.
    bool startAppReady, disableStartApp, gif, full;
    int lastattemptBefore;
    const char* shownEvent;  // null: nothing shown
    int sceneOpened;         // -1: none
    int lastattemptAfter;
    // The rows fit one event for the request itself plus one for each wrap: 1 when the walk ends
    // before wrapping, 2 when it goes round once.
    int notAtAllEvents;
};

class Fallback : public MediationFixture, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(Fallback, Step) {
    const FallbackCase& c = GetParam();
    SCOPED_TRACE(c.name);
    if (c.startAppReady) AdSandbox::Force("startapp", AdKind::Interstitial, AdOutcome::Ready);
    CorvixAds::AD_DisableStartApp = c.disableStartApp;
    CorvixAds::arlistgif = {"http://127.0.0.1/gif/com.maker.game.gif"};
    CorvixAds::arlistfullinster = {"http://127.0.0.1/full/com.maker.other.png"};
    mediation::HouseAdCalls::SetRoutes({.GifCached = [g = c.gif] { return g; },
                                        .FullFirstAvailable = [f = c.full] { return f; },
                                        .BigBannerFailed = {}});
    start();
    manager().lastattempt = c.lastattemptBefore;
    manager().Load_BuitinInstertitial_real();
    // Checking all three events makes a second ad shown in the same request fail as well as a
    // missing one.
    for (const char* e : {"ADShow StartApp", "ADShow Gif", "ADShow fullscreen"})
        EXPECT_EQ(eventCount(e), c.shownEvent && std::string(c.shownEvent) == e ? 1 : 0) << e;
    EXPECT_EQ(manager().lastattempt, c.lastattemptAfter);
    EXPECT_EQ(eventCount("ADShow Not AT ALL"), c.notAtAllEvents);
    if (c.shownEvent) {
        EXPECT_EQ(manager().countlastattempt, 0);
    }
    // Gives a scene change a frame to take effect before the loaded scenes are read. Scene 2 goes
    // with the GIF, scene 3 with the full-screen picture.
    engine_.step();
    auto scenes = engine::SceneManager::loadedScenes();
    for (int index : {2, 3}) {
        bool open = std::any_of(scenes.begin(), scenes.end(), [&](const auto& s) { return s.buildIndex == index; });
        EXPECT_EQ(open, c.sceneOpened == index) << "scene " << index;
    }
}

// With StartApp disabled the request stops although both house ads are ready, and only the step
// moves on, from 0 to 1. Starting from 3, the wrap comes first, StartApp misses, and the GIF shows
// with the step at 2.
INSTANTIATE_TEST_SUITE_P(
    Cycle, Fallback,
    ::testing::Values(
        FallbackCase{"startapp ready", true, false, false, false, 0, "ADShow StartApp", -1, 1, 1},
        FallbackCase{"startapp disabled ends the request", true, true, true, true, 0, nullptr, -1, 1, 1},
        FallbackCase{"startapp missing, gif next", false, false, true, true, 0, "ADShow Gif", 2, 2, 1},
        FallbackCase{"after a gif the full-screen picture", false, false, true, true, 2, "ADShow fullscreen", 3, 3, 1},
        FallbackCase{"from the wrap step: two rounds then gif", false, false, true, false, 3, "ADShow Gif", 2, 2, 2},
        FallbackCase{"nothing at all: six steps", false, false, false, false, 0, nullptr, -1, 3, 2},
        FallbackCase{"gif listed but not cached", false, false, false, true, 1, "ADShow fullscreen", 3, 3, 1}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest accepts only letters, digits and underscores here, so "startapp ready"
        // becomes startapp_ready; names must also stay distinct after this. The cast matters
        // because isalnum is undefined for negative char values.
        std::replace_if(
            n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return n;
    });

TEST_F(Interstitial, NativePriority_byTag) {
    // The first name in a tag's list is the answer: list 5 serves Loading and list 6 serves
    // Splash. Panal has no list set here and gets the placeholder.
    setOrder(5, {"admob"});
    setOrder(6, {"fb", "admob"});
    start();
    EXPECT_EQ(manager().Get_Native_Priority("Loading"), "admob");
    EXPECT_EQ(manager().Get_Native_Priority("Splash"), "fb");
    EXPECT_EQ(manager().Get_Native_Priority("Panal"), "no_namefound");
    EXPECT_EQ(manager().Get_Native_Priority("anything"), "admob");
    EXPECT_EQ(logCount("********************************** tag Panal"), 1);
    EXPECT_EQ(logCount("**********************************no_namefound"), 1);
}

}  // namespace mediationtest

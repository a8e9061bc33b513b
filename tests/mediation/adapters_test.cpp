// The network adapters over their stand-ins: identifier ladders, show-and-reload, the waits of
// the Unity Ads routines and the placement helper's real-time delay.
#include "MediationFixture.h"
#include "adsdk/AdIDs.h"
#include "content/AdRoutes.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "houseads/NativeAdTest.h"
#include "mediation/AdCalling.h"
#include "mediation/AdCallingHelper.h"
#include "mediation/AdsChartboostController.h"
#include "mediation/AdsFBInterstitialController.h"
#include "mediation/AdsFB_RewardVideoController.h"
#include "mediation/AdsManagerMainMenu.h"
#include "mediation/AdsStart.h"
#include "mediation/AdsStartappAdController.h"
#include "mediation/AdsUnityAdsController.h"
#include "mediation/ApplovinMainMenu.h"

namespace mediationtest {

namespace {
using ZelAdSdk::AdIDs;
using Names = std::vector<std::string>;

class Adapters : public MediationFixture {
public:
    // The placement identifiers the Audience Network stand-in was asked to create, in order.
    Names created(const std::string& op) const {
        // Entries come back in call order, so comparing the whole list checks the order of the
        // identifiers and that none was asked for twice.
        Names out;
        for (const auto& e : services::ServiceJournal::EntriesOf("fb"))
            if (e.call == op) out.push_back(e.args["arg"].get<std::string>());
        return out;
    }
};

// Gives each rung its own text, so a created identifier names both its ladder and its place in it.
// The tests call this before start(), because the adapters already load while starting.
void setFbIds() {
    AdIDs::FBInter_CustomID = "inter-custom";
    AdIDs::FBInterID = "inter";
    AdIDs::FBInter_AllID = "inter-all";
    AdIDs::FBInterExit_CustomID = "exit-custom";
    AdIDs::FBInterExitID = "exit";
    AdIDs::FBInterExit_AllID = "exit-all";
    AdIDs::FBInterPanel_CustomID = "panel-custom";
    AdIDs::FBInterPanelID = "panel";
    AdIDs::FBInterPanel_AllID = "panel-all";
    AdIDs::FBVideoID_Custom = "video-custom";
    AdIDs::FBVideoID = "video";
    AdIDs::FBVideoID_All = "video-all";
}
}  // namespace

TEST_F(Adapters, AudienceNetwork_identifierLadderPerSelector_stopsAfterThree) {
    setFbIds();
    struct Case {
        int selector;
        Names ladder;
    };
    // Selector 7 has no ladder of its own and gets the same three identifiers as selector 0, so an
    // unknown selector still requests ads.
    const Case cases[] = {{0, {"inter-custom", "inter", "inter-all"}},
                          {1, {"exit-custom", "exit", "exit-all"}},
                          {2, {"panel-custom", "panel", "panel-all"}},
                          {7, {"inter-custom", "inter", "inter-all"}}};
    // Start-up loads run their course here and their records are dropped, so they can't be
    // mistaken for the cycles started below.
    start();
    auto& inter = *mediation::AdsFBInterstitialController::instance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        engine_.advance(10);  // any earlier cycle has ended
        // Must follow the wait above: cleared earlier, a late create of the previous selector
        // would land in this selector's list.
        clearRecords();
        inter.fb_idSelector = c.selector;
        inter.LoadInterstitial();
        // The fixture makes every load answer no fill, and each failure moves to the next
        // identifier. Ten seconds leave room for a fourth attempt too, so the exact comparison
        // below also proves that the climb stops after three.
        engine_.advance(10);
        EXPECT_EQ(created("interstitial_create"), c.ladder);
        EXPECT_FALSE(inter.isLoaded);
    }
    // The rewarded video climbs its own ladder.
    clearRecords();
    mediation::AdsFB_RewardVideoController::instance->LoadRewardedVideo();
    engine_.advance(10);
    EXPECT_EQ(created("rewarded_create"), (Names{"video-custom", "video", "video-all"}));
}

TEST_F(Adapters, AudienceNetwork_loadClearsLadderForInterstitialNotForVideo) {
    setFbIds();
    // The fills are forced before start(), replacing the fixture's no fill for these two kinds
    // only.
    AdSandbox::Force("fb", AdKind::Interstitial, AdOutcome::Fill);
    AdSandbox::Force("fb", AdKind::Rewarded, AdOutcome::Fill);
    start();
    auto& inter = *mediation::AdsFBInterstitialController::instance;
    auto& video = *mediation::AdsFB_RewardVideoController::instance;
    // Sets the ladder flag by hand on both adapters, as if a climb were under way, so the
    // difference after a successful load comes from the load handling alone.
    inter.check1 = true;
    video.check1 = true;
    inter.loadinterstitial();
    video.loadrewardedvideo();
    engine_.advance(5);
    EXPECT_TRUE(inter.isLoaded);
    EXPECT_FALSE(inter.check1);
    EXPECT_TRUE(video.isLoaded);
    // The video adapter keeps the flag through a successful load, unlike the interstitial. Its
    // identifier is then the second rung, "video", and not "video-custom".
    EXPECT_TRUE(video.check1);
    EXPECT_EQ(video.interID, "video");
}

TEST_F(Adapters, AdMob_interstitialShown_flagDropsAndNextLoadStarts) {
    AdIDs::AdmobInterID = "admob-inter";
    // Has to come before start(): the start-up load then finds an ad, which the assertion on the
    // flag below relies on.
    AdSandbox::Force("admob", AdKind::Interstitial, AdOutcome::Ready);
    start();
    auto& admob = *mediation::AdsManagerMainMenu::instance;
    ASSERT_TRUE(admob.check_interestitialAdmob);
    // One is loaded: a request does nothing.
    admob.Request_AdmobInterestitial();
    // Counts from zero because start() cleared the journal; the single create expected further
    // down therefore belongs to the show.
    EXPECT_EQ(sdkCount("admob", "interstitial_create"), 0);
    admob.show_interestitial();
    // No frame is stepped after the show, so the flag is read before the replacement load has had
    // time to report.
    EXPECT_FALSE(admob.check_interestitialAdmob);
    EXPECT_EQ(sdkCount("admob", "interstitial_show"), 1);
    EXPECT_EQ(sdkCount("admob", "interstitial_destroy"), 1);
    EXPECT_EQ(sdkCount("admob", "interstitial_create"), 1);
    EXPECT_TRUE(services::TestAdOverlay::IsOpen());
}

TEST_F(Adapters, AdMob_fillSwitchOff_requestsNothing) {
    // SetUp turns the switch on for every test, so it is turned off here, before the adapters
    // start.
    ZelAdSdk::CorvixAds::AdmobFill = false;
    start();
    auto& admob = *mediation::AdsManagerMainMenu::instance;
    admob.request_normal_banner();
    admob.request_smart_banner();
    admob.request_interestitial();
    admob.request_rewardvideo();
    // Looks at every journal entry of the network, not just creates, so any call at all would fail
    // the test.
    EXPECT_TRUE(services::ServiceJournal::EntriesOf("admob").empty());
    admob.show_Big_banner();
    // The flag records that a big banner was asked for, even though the switch kept any from being
    // requested.
    EXPECT_TRUE(mediation::AdsManagerMainMenu::IsBigBannerShowing);
}

TEST_F(Adapters, UnityAds_interstitialWaitsOnGameTime) {
    start();
    engine::Time::timeScale = 0;
    mediation::AdsUnityAdsController::instance->show_interestAd();
    // The ad becomes ready only after the show call, so from here on just the stopped game clock
    // holds it back: 3 s at scale 0 open nothing, then 0.5 s at scale 1 is enough.
    AdSandbox::Force("unityads", AdKind::Interstitial, AdOutcome::Ready);
    engine_.advance(3);
    EXPECT_FALSE(services::TestAdOverlay::IsOpen());
    engine::Time::timeScale = 1;
    engine_.advance(0.5);
    EXPECT_TRUE(services::TestAdOverlay::IsOpen());
    EXPECT_EQ(services::TestAdOverlay::TopNetwork(), "unityads");
}

TEST_F(Adapters, Chartboost_cacheWhenCached_onlyTwoLogLines) {
    AdSandbox::Force("chartboost", AdKind::Interstitial, AdOutcome::Ready);
    start();
    mediation::AdsChartboostController::instance->casheinstertital();
    // logCount compares whole lines, so the leading space is part of the expected text.
    EXPECT_EQ(logCount(" cache chartboost Called"), 1);
    EXPECT_EQ(logCount(" NO CACHE"), 1);
    EXPECT_EQ(sdkCount("chartboost", "cacheInterstitial"), 0);
}

TEST_F(Adapters, StartApp_rewardedShowsOnArrival_disabledDoesNothing) {
    AdSandbox::Force("startapp", AdKind::Rewarded, AdOutcome::Fill);
    start();
    auto& startapp = *mediation::AdsStartappAdController::instance;
    startapp.request_rewardvideoad();
    // Nobody calls a show method: the request alone opens the overlay once the load arrives.
    engine_.advance(3);
    ASSERT_TRUE(services::TestAdOverlay::IsOpen());
    EXPECT_EQ(logCount("Ad received reward video"), 1);
    // The ad runs its full rewarded time before it is closed, and the extra frame lets the result
    // reach the adapter before the completion flag and the event are read.
    engine_.advance(services::TestAdOverlay::kRewardedSeconds);
    services::TestAdOverlay::CloseTop();
    engine_.step();
    EXPECT_TRUE(startapp.is_videocomplete);
    EXPECT_EQ(eventCount("Video Reward"), 1);

    clearRecords();
    // The adapter is already running when the switch changes, so the switch has to be consulted at
    // each call and not just at start-up.
    ZelAdSdk::CorvixAds::AD_DisableStartApp = true;
    startapp.request_interstad();
    startapp.request_rewardvideoad();
    startapp.show_interestitialad();
    EXPECT_TRUE(services::ServiceJournal::EntriesOf("startapp").empty());
}

// The banner view loads when shown, so its load results answer a show: a failed one takes the
// banner off the screen flags, so the next banner request is not blocked by a banner never seen.
TEST_F(Adapters, AppLovin_bannerLoadResultsSetTheFlags_aFailureTakesTheBannerDown) {
    start();
    auto& applovin = *mediation::ApplovinMainMenu::ApplovinMainMenu_ins;
    // Stands in for a banner show; the events are then fed straight to the handler, without a
    // network call.
    applovin.bannershow = true;
    applovin.onAppLovinEventReceived("LOADED");
    EXPECT_TRUE(manager().is_ApLovinbaner);
    EXPECT_TRUE(applovin.bannershow);
    applovin.onAppLovinEventReceived("REWARDAPPROVEDINFO|10|coins");
    // A reward message by itself, here 10 coins, logs no reward event.
    EXPECT_EQ(eventCount("Video Reward"), 0);
    applovin.onAppLovinEventReceived("LOADFAILED");
    EXPECT_FALSE(manager().is_ApLovinbaner);
    EXPECT_FALSE(applovin.bannershow);
    EXPECT_TRUE(applovin.bannerLoadFailed);
}

TEST_F(Adapters, ShowAd_gpAfterTwoRealSecondsEvenWhilePaused) {
    AdIDs::AdDelayValue = "2";
    setOrder(1, {"admob"});
    start();
    engine::Time::timeScale = 0;
    mediation::AdCalling::showAd("gp");
    EXPECT_EQ(logCount("*************ShowAd**************"), 1);
    // With a delay of 2 s, 1.9 s is just short and the next 0.2 s bring it to 2.1 s. Game time
    // stands still throughout, so only a wait on real time can end.
    engine_.advance(1.9);
    EXPECT_EQ(logCount("Admob Func Called . . . . ."), 0);
    engine_.advance(0.2);
    EXPECT_EQ(logCount("*************Load_Instertitial from Helper**************"), 1);
    EXPECT_EQ(logCount("Admob Func Called . . . . ."), 3);
    EXPECT_EQ(eventCount("Direct Ad Calling Without Mopub"), 2);
}

TEST_F(Adapters, ShowAd_otherNameOrBadDelay_requestsNothing) {
    // Fills all three interstitial orders, so the silence below can't be put down to an empty
    // order.
    setOrder(0, {"admob"});
    setOrder(1, {"admob"});
    setOrder(2, {"admob"});
    start();
    mediation::AdCalling::showAd("menu");
    engine_.advance(2);
    EXPECT_EQ(eventCount("Direct Ad Calling Without Mopub"), 2);
    EXPECT_EQ(logCount("Admob Func Called . . . . ."), 0);

    clearRecords();
    // A decimal comma is not accepted as a number: the call logs one event instead of two and no
    // request follows.
    AdIDs::AdDelayValue = "1,5";
    mediation::AdCalling::showAd("selection");
    engine_.advance(3);
    EXPECT_EQ(eventCount("Direct Ad Calling Without Mopub"), 1);
    EXPECT_EQ(logCount("Admob Func Called . . . . ."), 0);
}

// A negative delay is no delay: the request goes at once, with a warning, instead of being lost.
TEST_F(Adapters, ShowAd_negativeDelay_requestsAtOnceWithAWarning) {
    setOrder(0, {"admob"});
    start();
    AdIDs::AdDelayValue = "-1";
    mediation::AdCalling::showAd("selection");
    // A single frame is enough to show that nothing is waited for.
    engine_.step();
    EXPECT_GT(logCount("Admob Func Called . . . . ."), 0);
    EXPECT_TRUE(engine::Debug::ContainsSubstring("is negative; the ad is requested without a delay"));
}

// With StartApp switched off a "startapp" entry of an order shows nothing and the walk goes on.
TEST_F(Adapters, StartAppDisabled_inAnOrder_countsAsNotShownAndTheWalkGoesOn) {
    // The order below puts startapp first, so admob can show only if the walk passes over the
    // disabled entry.
    ZelAdSdk::CorvixAds::AD_DisableStartApp = true;
    AdSandbox::Force("admob", AdKind::Interstitial, AdOutcome::Ready);
    setOrder(0, {"startapp", "admob"});
    start();
    manager().Load_Instertitial_Selection_Ad();
    EXPECT_EQ(sdkCount("startapp", "showSplash"), 0);
    EXPECT_EQ(sdkCount("admob", "interstitial_show"), 1);
}

TEST_F(Adapters, BigBannerFailure_handsOverToTheNativePanel) {
    content::InstallAdRoutes();  // the manager reaches the panel, a floor above it, through these
    start();
    auto* panel = engine::GameObject::Create("NativePanel")->AddComponent<houseads::NativeAdTest>();
    // The panel registers itself as native_ins during this frame; the failure below reaches it
    // through that instance.
    engine_.step();
    ASSERT_EQ(houseads::NativeAdTest::native_ins.get(), panel);
    auto& admob = *mediation::AdsManagerMainMenu::instance;
    for (bool fbFail : {false, true}) {
        SCOPED_TRACE(fbFail);
        // Reset on each pass, otherwise the true left by the first pass would satisfy the check in
        // the second.
        panel->admobFail = false;
        panel->fbFail = fbFail;
        admob.request_Big_banner();
        // Waits just past the configured latency, when the no fill answer arrives.
        engine_.advance(AdSandbox::Settings("admob", AdKind::Banner).latency + 0.05);
        // The log is not cleared between passes, so the count runs on: 1 after the first failure,
        // 2 after the second.
        EXPECT_EQ(logCount("BigHandleFailedToReceiveAd event received with message: No fill"), fbFail ? 2 : 1);
        EXPECT_TRUE(panel->admobFail);
        EXPECT_FALSE(admob.checkbigbanner);
        // Without an Audience Network failure the panel's ReadyToNative waits (the panel may host
        // it itself, so it ends with the panel).
        if (!fbFail) {
            EXPECT_TRUE(admob.IsRunningCoroutine("ReadyToNative") || panel->IsRunningCoroutine("ReadyToNative"));
        }
    }
}

TEST_F(Adapters, HideBigBanner_withoutBigBanner_onlyClearsPanelFlag) {
    start();
    mediation::AdCallingHelper::PanelActivate = true;
    mediation::AdCallingHelper::AdCallingHelper_ins->HideBigBanner();
    EXPECT_FALSE(mediation::AdCallingHelper::PanelActivate);
    // The missing log line shows that the hiding itself was skipped, while the panel flag is
    // cleared regardless.
    EXPECT_EQ(logCount("hide big banner"), 0);
}

TEST_F(Adapters, AdsStart_productNamesAndStorePage) {
    start();
    auto* screen = engine::GameObject::Create("AdsStart")->AddComponent<mediation::AdsStart>();
    engine_.step();
    EXPECT_EQ(eventCount("Level Fail"), 1);
    // The name is the part after the last "/", cut at its last ".": "com.maker.game.png" gives
    // "com.maker.game". Without a "/" nothing is cut, so a bare package name keeps its last part.
    const std::pair<const char*, const char*> names[] = {
        {"http://127.0.0.1/icons/com.maker.game.png", "com.maker.game"},
        {"com.maker.game", "com.maker.game"},          // no "/": unchanged
        {"http://host.example/icons/noext", "noext"},  // no "." in the last part: the part itself
        {"plain text", "plain text"}};
    for (const auto& [text, expected] : names) EXPECT_EQ(screen->GetProductName(text), expected) << text;

    // Fills every slot, so the result doesn't depend on which one is picked. The name becomes
    // "com.maker.game&x=1", whose "&" and "=" must be escaped as %26 and %3D or they would add a
    // parameter to the store link.
    ZelAdSdk::CorvixAds::arrpackages.fill(std::string("http://127.0.0.1/icons/com.maker.game&x=1.png"));
    screen->printpackages();
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    EXPECT_EQ(engine::Application::openedURLs().back(),
              "https://play.google.com/store/apps/details?id=com.maker.game%26x%3D1");
    EXPECT_EQ(logCount("printhttp://127.0.0.1/icons/com.maker.game&x=1.png"), 1);

    ZelAdSdk::CorvixAds::arrpackages.fill(std::nullopt);
    // The page opened above stays in the list, so the check compares sizes instead of expecting an
    // empty list.
    const auto opened = engine::Application::openedURLs().size();
    screen->printpackages();
    EXPECT_EQ(engine::Application::openedURLs().size(), opened);
}

// Identifiers come from the configuration document and error texts from the network's library:
// the failure lines quote both escaped, each on one line.
TEST_F(Adapters, AudienceNetwork_failureLines_quoteOutsideTextEscaped) {
    setFbIds();
    // After the line break the identifier reads like a log line of its own, which is what it would
    // become if quoted raw.
    AdIDs::FBInter_CustomID = "inter\nZEL SDK::forged";
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        // Changes a copy of the current settings and writes it back, so the latency and the other
        // values stay as they were.
        auto settings = AdSandbox::Settings("fb", kind);
        settings.noFillError = "No fill\r\n\x1b[2J";
        AdSandbox::SetSettings("fb", kind, settings);
    }
    start();
    mediation::AdsFBInterstitialController::instance->LoadInterstitial();
    mediation::AdsFB_RewardVideoController::instance->LoadRewardedVideo();
    engine_.advance(10);
    // The doubled backslashes expect a visible backslash and letter in the log, not the control
    // character itself.
    EXPECT_TRUE(engine::Debug::ContainsSubstring(
        "Interstitial ad failed to load with error:-inter\\nZEL SDK::forged-:No fill\\r\\n\\x1b[2J"));
    EXPECT_TRUE(engine::Debug::ContainsSubstring("RewardedVideo ad failed to load with error: No fill\\r\\n\\x1b[2J"));
    // Scans every captured line, not only the two failure lines, for a raw carriage return, line
    // feed or escape character.
    for (const std::string& line : engine::Debug::CapturedTexts())
        EXPECT_EQ(line.find_first_of("\r\n\x1b"), std::string::npos) << line;
}

}  // namespace mediationtest

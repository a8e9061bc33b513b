// Rewarded-video and banner decisions of the mediation manager, the reward hand-out and the two
// class-level events.
#include "MediationFixture.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "mediation/AdsFB_BannerController.h"
#include "mediation/AdsManagerMainMenu.h"
#include "mediation/ApplovinMainMenu.h"
#include "mediation/WatchVideoCaller.h"

namespace mediationtest {

namespace {
using ZelAdSdk::CorvixAds;
using Names = std::vector<std::string>;

class Rewarded : public MediationFixture {};
class Banner : public MediationFixture {};
}  // namespace

TEST_F(Rewarded, OrderWalk_nothingReady_eachLoadableAskedOnceThenStartApp) {
    setOrder(4, {"admob", "fb", "unityad", "chartboost", "ironsource", "applovin"});
    start();
    // AdMob's load is still in flight from start-up; its answer (no fill) arrives first.
    engine_.advance(3);
    // Drops what start-up recorded, so that each count of 1 below belongs to this one request.
    clearRecords();
    manager().loadReward_VideoAd();
    // The StartApp event marks the hand-over at the end of the order, not a video on screen:
    // StartApp is only asked to load here.
    EXPECT_EQ(events(), (Names{"First RewardVideo Call", "RewardVideo StartApp"}));
    EXPECT_EQ(sdkCount("admob", "load", "rewarded"), 1);
    EXPECT_EQ(sdkCount("fb", "rewarded_create"), 1);
    EXPECT_EQ(sdkCount("chartboost", "cacheRewardedVideo"), 1);
    EXPECT_EQ(sdkCount("applovin", "loadIncentInterstitial"), 1);
    EXPECT_EQ(sdkCount("startapp", "load", "rewarded"), 1);
    // ironSource is asked whether it has a video and nothing more. It answers no, so the walk
    // moves on without a load or a show call to its SDK.
    EXPECT_EQ(logCount("show_netowrk_video_IronSource"), 1);
    EXPECT_EQ(logCount("NotAvailable"), 1);
    EXPECT_EQ(sdkCount("ironsource", "showRewardedVideo"), 0);

    clearRecords();
    // StartApp is the last resort after the order, so with it disabled the walk ends without a
    // second event.
    CorvixAds::AD_DisableStartApp = true;
    manager().loadReward_VideoAd();
    EXPECT_EQ(events(), (Names{"First RewardVideo Call"}));
}

TEST_F(Rewarded, FixedChain_onlyIronSourceReady_showsWithoutReward) {
    // Replaces the walk over order list 4, which is not set here, by a chain fixed in the manager.
    // The counts below show who comes before ironSource: Audience Network, AdMob, Chartboost and
    // StartApp are each asked to load once, while AppLovin is not reached because the chain stops
    // at the show.
    CorvixAds::VideoAd_RoundRobin = true;
    AdSandbox::Force("ironsource", AdKind::Rewarded, AdOutcome::Ready);
    start();
    engine_.advance(3);
    clearRecords();
    int rewards = 0;
    manager().videocomplete.Subscribe([&](const void*, const mediation::EventArgs&) { ++rewards; });
    manager().loadReward_VideoAd();
    EXPECT_EQ(events(), (Names{"First RewardVideo Call", "RewardVideo ironsource"}));
    EXPECT_EQ(sdkCount("fb", "rewarded_create"), 1);
    EXPECT_EQ(sdkCount("admob", "load", "rewarded"), 1);
    EXPECT_EQ(sdkCount("chartboost", "cacheRewardedVideo"), 1);
    EXPECT_EQ(sdkCount("startapp", "load", "rewarded"), 1);
    EXPECT_EQ(sdkCount("applovin", "loadIncentInterstitial"), 0);
    ASSERT_EQ(services::TestAdOverlay::TopNetwork(), "ironsource");
    engine_.advance(6);
    services::TestAdOverlay::CloseTop();
    // The extra frame lets callbacks that follow the close run first, so a late reward would still
    // be counted by the two checks below.
    engine_.step();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(eventCount("Video Reward"), 0);
}

TEST_F(Rewarded, AdMobVideoWatchedToTheEnd_oneRewardSubscribersOncePreload) {
    AdSandbox::Force("admob", AdKind::Rewarded, AdOutcome::Ready);
    setOrder(4, {"admob"});
    start();
    auto* button = engine::GameObject::Create("WatchVideo")->AddComponent<mediation::WatchVideoCaller>();
    engine_.step();
    // Two presses before the video ends leave one subscription.
    button->showvideo();
    // From here on AdMob has no further video to offer, so the second press cannot bring up
    // another one that would pay a second reward. What it does do is subscribe again, and the
    // count below shows that this replaces the first subscription instead of adding to it.
    AdSandbox::Force("admob", AdKind::Rewarded, AdOutcome::NoFill);
    button->showvideo();
    EXPECT_EQ(manager().videocomplete.subscriberCount(), 1u);
    // The reward depends on the full running time having passed before the close;
    // SkippedVideo_noReward closes after two seconds and gets nothing.
    engine_.advance(services::TestAdOverlay::kRewardedSeconds);
    ASSERT_TRUE(services::TestAdOverlay::CloseTop());
    engine_.step();
    EXPECT_EQ(eventCount("Video Reward"), 1);
    EXPECT_EQ(logCount("onvideo give reward"), 1);
    // One subscription and one reward give 100. A press that added a second subscription would
    // make it 200 here and in the stored total.
    EXPECT_EQ(button->rewardamount, 100);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalEarning"), 100);
    // The preload: status line, then Audience Network and AdMob are asked for the next video.
    EXPECT_TRUE(engine::Debug::ContainsSubstring("fb-FalseUn-FalseSt-FalseAd-FalseMp-irsFalse"));
    // A lower bound, because this test does not clear its records: loads from start-up are counted
    // along with the preload after the reward.
    EXPECT_GE(sdkCount("admob", "load", "rewarded"), 2);
}

TEST_F(Rewarded, SkippedVideo_noReward) {
    AdSandbox::Force("admob", AdKind::Rewarded, AdOutcome::Ready);
    setOrder(4, {"admob"});
    start();
    manager().loadReward_VideoAd();
    engine_.advance(2);
    // Closing early is allowed and succeeds; it is the reward that is withheld, not the close
    // button.
    ASSERT_TRUE(services::TestAdOverlay::CloseTop());
    engine_.step();
    EXPECT_EQ(eventCount("Video Reward"), 0);
}

TEST_F(Rewarded, LoadRewardedVideoAd_dropsEarlierSubscribers) {
    start();
    int calls = 0;
    manager().videocomplete.Subscribe([&](const void*, const mediation::EventArgs&) { ++calls; });
    // Not to be confused with loadReward_VideoAd(), which the tests above use: this entry point
    // clears videocomplete before it walks its own chain. Code that wants the reward has to
    // subscribe after this call.
    manager().Load_RewardedVideoAd();
    manager().give_Reward();
    EXPECT_EQ(calls, 0);
    // Shows that give_Reward() did run, so the zero above comes from the missing subscriber and
    // not from a reward that was never handed out.
    EXPECT_EQ(eventCount("Video Reward"), 1);
}

// The chain after the subscriber reset asks StartApp before AdMob, never loads an AdMob video and
// has no Chartboost step.
TEST_F(Rewarded, ResetChain_nothingReady_loadsFbStartAppAppLovinOnly) {
    start();
    // Lets the loads begun at start-up get their answers first. A load still in flight could keep
    // a network from being asked again and change the counts below.
    engine_.advance(3);
    clearRecords();
    manager().Load_RewardedVideoAd();
    // StartApp is asked to load here too, but unlike the order walk this chain writes no StartApp
    // event when it has nothing to show.
    EXPECT_EQ(events(), (Names{"First RewardVideo Call"}));
    EXPECT_EQ(sdkCount("fb", "rewarded_create"), 1);
    EXPECT_EQ(sdkCount("startapp", "load", "rewarded"), 1);
    EXPECT_EQ(sdkCount("admob", "load", "rewarded"), 0);
    EXPECT_EQ(sdkCount("chartboost", "cacheRewardedVideo"), 0);
    EXPECT_EQ(sdkCount("applovin", "loadIncentInterstitial"), 1);
}

// An AdMob miss there still asks the SDK to show: a video it holds plays although the manager's
// flag said no, without the chain's event, and the chain goes on.
TEST_F(Rewarded, ResetChain_adMobVideoHeldWhileFlagOff_showsAnywayAndGoesOn) {
    AdSandbox::Force("admob", AdKind::Rewarded, AdOutcome::Ready);
    start();
    engine_.advance(3);
    auto* admob = mediation::AdsManagerMainMenu::instance.get();
    // The case needs the SDK and the manager to disagree: the SDK must really hold a video before
    // the flag is switched off by hand. Without this check the test could fail further down for
    // lack of a video.
    ASSERT_TRUE(admob->getisrewardvideoavailable());
    admob->check_VideoAdmob = false;
    clearRecords();
    manager().Load_RewardedVideoAd();
    EXPECT_EQ(services::TestAdOverlay::TopNetwork(), "admob");
    EXPECT_EQ(eventCount("RewardVideo Admob"), 0);
    // The load request to AppLovin, which stands later in the chain, is the proof that the chain
    // did not stop at the AdMob video.
    EXPECT_EQ(sdkCount("applovin", "loadIncentInterstitial"), 1);
}

TEST_F(Rewarded, Events_unsubscribeDuringRaise_stillCalledOnceThenGone) {
    mediation::AdEvent ev;
    int a = 0, b = 0;
    // Declared ahead of Subscribe() because the handler captures it by reference and needs its own
    // token, which is known only once Subscribe() has returned.
    mediation::AdEvent::Token ta = 0;
    ta = ev.Subscribe([&](const void*, const mediation::EventArgs&) {
        ++a;
        ev.Unsubscribe(ta);
    });
    ev.Subscribe([&](const void*, const mediation::EventArgs&) { ++b; });
    // The first handler removes itself in this raise and the second must still be called. The next
    // raise reaches only the second, which gives a = 1 and b = 2. Raise() reports whether there
    // was a subscriber to call, so it turns false after Clear().
    EXPECT_TRUE(ev.Raise());
    EXPECT_TRUE(ev.Raise());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    ev.Clear();
    EXPECT_FALSE(ev.Raise());
}

// AppLovin's banner loads by being shown: it is shown when the networks before it miss, and once
// its load has failed the walk goes past it to the fallback (and the miss lets it try again later).
TEST_F(Banner, OrderWalk_applovinBannerShowsWhenItLoads) {
    setOrder(3, {"admob", "fb", "applovin", "unity"});
    ZelAdSdk::AdIDs::AppLovinId = "sdk-key";
    AdSandbox::Force("applovin", AdKind::Banner, AdOutcome::Ready);
    start();
    clearRecords();
    manager().Load_Banner_Ad();
    // The event is written when the banner is asked to show, before its load has an answer; the
    // short advance below is what brings it on screen.
    EXPECT_EQ(events(), (Names{"First Banner", "ADShow Banner Aplovin"}));
    engine_.advance(0.1);
    const auto banners = services::TestAdOverlay::VisibleBanners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].first, "applovin");
}

TEST_F(Banner, OrderWalk_applovinLoadFailed_theNextRequestWalksOnToTheFallback) {
    setOrder(3, {"admob", "fb", "applovin", "unity"});
    ZelAdSdk::AdIDs::AppLovinId = "sdk-key";
    for (const char* network : {"admob", "fb", "applovin"})
        AdSandbox::Force(network, AdKind::Banner, AdOutcome::NoFill);
    start();
    clearRecords();
    manager().Load_Banner_Ad();
    EXPECT_EQ(events(), (Names{"First Banner", "ADShow Banner Aplovin"}));
    // Waits just past the moment the load answer is due. The failure has to arrive before the
    // second request, or that request would still find AppLovin pending.
    engine_.advance(AdSandbox::Settings("applovin", AdKind::Banner).latency + 0.05);
    EXPECT_TRUE(services::TestAdOverlay::VisibleBanners().empty());
    clearRecords();
    manager().Load_Banner_Ad();
    EXPECT_EQ(events(), (Names{"First Banner", "NotATALL Banner"}));
    // AppLovin is still visited and recorded, but its failed load counts as a miss this time, so
    // the walk goes on through unity to the house ad. That miss also clears the flag checked
    // below.
    EXPECT_EQ(decisionNetworks(), (Names{"admob", "fb", "applovin", "unity", "house"}));
    EXPECT_FALSE(mediation::ApplovinMainMenu::ApplovinMainMenu_ins->bannerLoadFailed);
}

TEST_F(Banner, OrderWalk_admobFbApplovinUnity_loadsThenFallback) {
    setOrder(3, {"admob", "fb", "applovin", "unity"});
    start();
    // Sets by hand the state that a failed load leaves behind, so AppLovin misses at once and the
    // whole order is walked in one request.
    mediation::ApplovinMainMenu::ApplovinMainMenu_ins->bannerLoadFailed = true;
    clearRecords();
    manager().Load_Banner_Ad();
    EXPECT_EQ(events(), (Names{"First Banner", "NotATALL Banner"}));
    EXPECT_EQ(logCount("No Banner Showing Calling Banner"), 1);
    EXPECT_EQ(logCount("show admob network"), 1);
    EXPECT_EQ(logCount("admob banner called"), 1);
    EXPECT_EQ(logCount("fb banner called"), 1);
    // The name unity is recorded as a decision, yet no banner code runs for it: it is just another
    // miss on the way to the fallback.
    EXPECT_EQ(logCount("unity banner"), 0);
    EXPECT_EQ(sdkCount("admob", "banner_create"), 1);
    EXPECT_EQ(sdkCount("fb", "banner_create"), 1);
    EXPECT_EQ(sdkCount("applovin", "showAd"), 0);
    EXPECT_EQ(decisionNetworks(), (Names{"admob", "fb", "applovin", "unity", "house"}));
}

TEST_F(Banner, OrderWalk_loadedAdMobBannerShows) {
    AdSandbox::Force("admob", AdKind::Banner, AdOutcome::Ready);
    setOrder(3, {"fb", "admob"});
    start();
    ASSERT_TRUE(manager().is_admobbaner);
    // Loaded while not asked for: hidden until the manager shows it.
    EXPECT_TRUE(services::TestAdOverlay::VisibleBanners().empty());
    manager().Load_Banner_Ad();
    EXPECT_EQ(events(), (Names{"First Banner", "ADShow Banner Admob"}));
    auto banners = services::TestAdOverlay::VisibleBanners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].first, "admob");
    EXPECT_FLOAT_EQ(banners[0].second.width, 320);
    // y is the strip's top edge measured from the top of a 720 high screen: 720 less the 50 of the
    // strip gives 670.
    EXPECT_FLOAT_EQ(banners[0].second.y, 720 - 50);
    // Already on screen: a second request does nothing at all.
    clearRecords();
    manager().Load_Banner_Ad();
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(logCount("No Banner Showing Calling Banner"), 0);
}

// A banner on screen from any network the banner orders know stops a request; once the banners
// are hidden the next request runs.
class BannerOnScreen : public MediationFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(BannerOnScreen, RequestDoesNothingUntilHidden) {
    const std::string network = GetParam();
    AdSandbox::Force(network, AdKind::Banner, AdOutcome::Ready);
    setOrder(3, {network});
    // Needed only by the AppLovin run and set for all three, so that the body stays the same for
    // each network.
    ZelAdSdk::AdIDs::AppLovinId = "sdk-key";
    start();
    manager().Load_Banner_Ad();
    ASSERT_EQ(services::TestAdOverlay::VisibleBanners().size(), 1u);
    clearRecords();
    manager().Load_Banner_Ad();
    // Not even "First Banner" is written, so the check for a visible banner comes before anything
    // else the request does.
    EXPECT_TRUE(events().empty());
    manager().hide_Banner();
    EXPECT_TRUE(services::TestAdOverlay::VisibleBanners().empty());
    clearRecords();
    manager().Load_Banner_Ad();
    // Only the start of the request is checked, because what follows depends on the network:
    // hiding an Audience Network banner, for one, destroys it and a new load has to finish first.
    EXPECT_EQ(eventCount("First Banner"), 1);
}

INSTANTIATE_TEST_SUITE_P(OrderNetworks, BannerOnScreen, ::testing::Values("admob", "fb", "applovin"));

TEST_F(Banner, Rotation_admobMissThenAudienceNetworkNextRequest) {
    CorvixAds::BannerAd_RoundRobin = true;
    AdSandbox::Force("fb", AdKind::Banner, AdOutcome::Ready);
    start();
    ASSERT_TRUE(manager().is_facebookbaner);
    manager().Load_Banner_Ad();
    // The rotation makes one step per request here. AdMob misses, the state moves to 1, and the
    // request ends with neither a second network nor the fallback, although Audience Network has a
    // banner loaded.
    EXPECT_EQ(manager().ban_attempt, 1);
    EXPECT_EQ(events(), (Names{"First Banner"}));
    // State 1 leads on to the Audience Network state.
    manager().Load_Banner_Ad();
    EXPECT_EQ(manager().ban_attempt, 2);
    EXPECT_EQ(eventCount("ADShow Banner Facebook"), 1);
    EXPECT_TRUE(mediation::AdsFB_BannerController::instance->is_fb_bannershow);
}

TEST_F(Banner, Rotation_fbMiss_applovinMiss_backToOneWithFallback) {
    CorvixAds::BannerAd_RoundRobin = true;
    start();
    mediation::ApplovinMainMenu::ApplovinMainMenu_ins->bannerLoadFailed = true;
    // Starts at the state a shown Audience Network banner leaves behind. AppLovin is made to miss
    // by the flag above, and the request then returns to state 1 and writes the fallback event in
    // the same call.
    manager().ban_attempt = 2;
    manager().Load_Banner_Ad();
    EXPECT_EQ(manager().ban_attempt, 1);
    EXPECT_EQ(events(), (Names{"First Banner", "NotATALL Banner"}));
}

TEST_F(Banner, HideBanner_destroysShownAudienceNetworkBannerAndReloads) {
    AdSandbox::Force("fb", AdKind::Banner, AdOutcome::Ready);
    setOrder(3, {"fb"});
    start();
    manager().Load_Banner_Ad();
    auto* fb = mediation::AdsFB_BannerController::instance.get();
    ASSERT_TRUE(fb->is_fb_bannershow);
    ASSERT_EQ(services::TestAdOverlay::VisibleBanners().size(), 1u);
    clearRecords();
    manager().hide_Banner();
    EXPECT_FALSE(fb->is_fb_bannershow);
    // A shown Audience Network banner is not kept for later: hiding disposes of it and creates one
    // replacement, which stays off screen until a request shows it.
    EXPECT_EQ(sdkCount("fb", "banner_dispose"), 1);
    EXPECT_EQ(sdkCount("fb", "banner_create"), 1);
    EXPECT_TRUE(services::TestAdOverlay::VisibleBanners().empty());
    // hide_Banner() goes to AppLovin as well, even though the banner on screen came from another
    // network.
    EXPECT_EQ(logCount("hide applovin banner ad"), 1);
    engine_.step(2);
    EXPECT_TRUE(manager().is_facebookbaner);
}

TEST_F(Banner, BigBannerLoaded_hidesTheOthers) {
    AdSandbox::Force("admob", AdKind::Banner, AdOutcome::Ready);
    setOrder(3, {"admob"});
    start();
    manager().Load_Banner_Ad();
    // Without a strip on screen first, the check that the big banner hides it would pass for
    // nothing.
    ASSERT_TRUE(mediation::AdsManagerMainMenu::instance->is_admobban_show);
    mediation::AdsManagerMainMenu::instance->request_Big_banner();
    engine_.step(2);
    EXPECT_TRUE(mediation::AdsManagerMainMenu::IsBigBannerShowing);
    EXPECT_FALSE(mediation::AdsManagerMainMenu::instance->is_admobban_show);
    auto banners = services::TestAdOverlay::VisibleBanners();
    ASSERT_EQ(banners.size(), 1u);
    // The width tells which banner is left: 300 is the big one, while the AdMob strip is 320 wide.
    EXPECT_FLOAT_EQ(banners[0].second.width, 300);
    EXPECT_FLOAT_EQ(banners[0].second.x, 0);
}

}  // namespace mediationtest

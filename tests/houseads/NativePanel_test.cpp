// The native ad panel: identifier sets per panel type, the fallbacks, the fill switches, the
// button lock, waking before panels may load.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "houseads/FullInster_ImageController.h"
#include "tests/houseads/NativePanelFixture.h"

using houseads::NativeAdTest;
using housetest::Adplacementtype;
using housetest::NativeAdtype;
using ZelAdSdk::CorvixAds;
namespace an = services::AudienceNetwork;

namespace {

// Runs native ad panels on simulated time against scripted answers from the ad network. The
// fixture names the identifiers, switches every fill on, makes requests fail after 0.5 s and puts
// "fb" before "admob" in the order. A test overrides what it needs before MakePanel, because a
// panel acts on its own once awake, then advances the engine past the 2 s wait and the answers.
// Results are read from the panel's fields, the journal of requests and the captured log. Much of
// this state is static, so the constructor sets it again for each test.
struct NativePanelTest : ::testing::Test {
    // At 0.05 s a frame an answer may be noticed one frame late, which is why the tests allow 0.55
    // s for an answer that takes 0.5 s.
    engine::testing::TestEngine engine{0.05};
    NativePanelTest() {
        housetest::GiveEveryNativeIdAName();
        housetest::FillEveryType(true);
        // A static that one test below turns off; while it is false a waking panel requests
        // nothing, so the other tests would find no loads.
        NativeAdTest::native_Start = true;
        an::NativeAd::SetDefault({false, 0.5, "No fill"});
        housetest::MakeMediationManager("fb,admob");
    }
};

}  // namespace

// With every request failing, a panel moves on to its next identifier set until none is left, so
// the journal shows both the sets and their order. Simple and FullScreen have a single set and
// give up after one failure.
TEST_F(NativePanelTest, everyPanelType_walksItsIdentifierSetsThenShowsTheGif) {
    const struct {
        NativeAdtype type;
        std::vector<std::string> loads;
    } cases[] = {
        {NativeAdtype::Simple, {"simple-all"}},
        {NativeAdtype::StartSplash, {"simple-custom", "simple", "simple-all"}},
        {NativeAdtype::Panel, {"exit-custom", "exit", "exit-all"}},
        {NativeAdtype::Exit, {"exit-custom", "exit", "exit-all"}},
        {NativeAdtype::Levelloading, {"loading-custom", "loading", "loading-all"}},
        {NativeAdtype::Success, {"success-custom", "success", "success-all"}},
        {NativeAdtype::Fail, {"fail-custom", "fail", "fail-all"}},
        {NativeAdtype::Pause, {"pause-custom", "pause", "pause-all"}},
        {NativeAdtype::FullScreen, {"fullscreen"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The journal outlives a panel; without this the loads of the previous case would be
        // counted again.
        services::ServiceJournal::Clear();
        auto p = housetest::MakePanel(c.type, Adplacementtype::LoadingRight);
        engine.advance(1.9);
        EXPECT_TRUE(housetest::NativeLoads().empty());  // shown 2 s after waking
        // The clock reaches 1.9 + 0.2 + 1.65 = 3.75 s. Requests start at 2 s and three failures of
        // 0.5 s end near 3.5 s; a type with one set has failed near 2.5 s and must not ask again
        // in the time left.
        engine.advance(0.2 + 3 * 0.55);
        EXPECT_EQ(housetest::NativeLoads(), c.loads);
        EXPECT_TRUE(p.panel->fbFail);
        EXPECT_TRUE(p.gif->activeSelf());
        EXPECT_FALSE(p.panel->callToActionButton->gameObject().activeSelf());
        p.panel->gameObject().SetActive(false);
    }
}

// Only "exit" is set to fill, so "exit-custom" gets the default failure first. Once the ad has
// arrived the walk stops, and "exit-all" must not appear among the loads.
TEST_F(NativePanelTest, laterAttemptThatFills_showsTheAdWithItsTexts) {
    an::NativeAd::SetForPlacement("exit", {true, 0.5, ""});
    auto p = housetest::MakePanel(NativeAdtype::Exit, Adplacementtype::Exit);
    // The 2 s wait, one failure and one success, with a frame of slack for each answer: 3.1 s.
    engine.advance(2.0 + 0.55 + 0.55);
    EXPECT_EQ(housetest::NativeLoads(), (std::vector<std::string>{"exit-custom", "exit"}));
    EXPECT_TRUE(engine::Debug::Contains("---Images loaded."));
    EXPECT_TRUE(NativeAdTest::NativeLoaded);
    EXPECT_FALSE(p.panel->fbFail);
    EXPECT_FALSE(p.gif->activeSelf());
    EXPECT_EQ(p.panel->advertiserName->text, "Test Ad Advertiser");
    EXPECT_TRUE(p.panel->callToActionButton->gameObject().activeSelf());
    EXPECT_EQ(p.panel->callToActionButton->GetComponentInChildren<engine::Text>()->text, "Install Now");
    EXPECT_TRUE(p.panel->nativeAd->interactionRegistered());
    // The panel's alpha is 150 on the byte scale, about 0.588 as a fraction.
    EXPECT_NEAR(p.panel->GetComponent<engine::Image>()->color.a, 150 / 255.0f, 1e-4);
}

// With no fill allowed the panel goes straight to the gif. For Splashloading this holds whether
// FBloadingFill is on or off.
TEST_F(NativePanelTest, fillSwitchesOff_showTheGifWithoutRequests) {
    housetest::FillEveryType(false);
    const struct {
        NativeAdtype type;
        bool loadingFill;
    } cases[] = {
        {NativeAdtype::Splashloading, true},
        {NativeAdtype::Splashloading, false},
        {NativeAdtype::Panel, false},
        {NativeAdtype::Pause, false},
    };
    for (const auto& c : cases) {
        // Adding the switch to ten times the type gives the two Splashloading rows different
        // labels.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loadingFill);
        services::ServiceJournal::Clear();
        CorvixAds::FBloadingFill = c.loadingFill;
        auto p = housetest::MakePanel(c.type, Adplacementtype::SplashRight);
        // Just past the 2 s wait: the gif has no answer to wait for, so it must be up already.
        engine.advance(2.1);
        EXPECT_TRUE(housetest::NativeLoads().empty());
        EXPECT_TRUE(p.gif->activeSelf());
        p.panel->gameObject().SetActive(false);
    }
}

// An in-game panel locks every button of the screen when it starts showing; they come back 7 s
// later, 2 s (4 s with the panel delay) after the ad's success, or at the final failure.
TEST_F(NativePanelTest, buttonLock_endsAtTheRightMoment) {
    CorvixAds::FBBtnInteractableFill = true;
    const struct {
        const char* what;
        bool fills;
        // 100 s is longer than the case runs, so in the "no answer" row only the lock's own 7 s
        // can end it.
        double latency;
        bool panelDelay;
        // Showing starts 2 s after waking and this counts from there: a success at 0.5 s plus 2 s
        // gives 2.5 s, three failures of 0.5 s give 1.5 s.
        double unlockedAfterShow;  // seconds after the panel starts showing
    } cases[] = {
        {"no answer", true, 100.0, false, 7.0},
        {"success", true, 0.5, false, 0.5 + 2.0},
        {"success with panel delay: the lock's own 7 s end first", true, 0.5, true, 7.0},
        {"three failures", false, 0.5, false, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CorvixAds::FBDelayPanelFill = c.panelDelay;
        an::NativeAd::SetDefault({c.fills, c.latency, "No fill"});
        auto p = housetest::MakePanel(NativeAdtype::Pause, Adplacementtype::Pause);
        engine.advance(2.05);
        EXPECT_TRUE(p.panel->is_curr_panel);
        EXPECT_FALSE(p.otherButton->interactable);
        // The panel delay locks the ad's own button too; without it that button stays usable while
        // the others are locked.
        EXPECT_EQ(p.panel->callToActionButton->interactable, !c.panelDelay);
        // Checks on both sides of the expected moment. For 2.5 s the button must still be locked
        // 2.4 s after showing starts and be free at 2.7 s.
        engine.advance(c.unlockedAfterShow - 0.15);
        EXPECT_FALSE(p.otherButton->interactable);
        engine.advance(0.3);
        EXPECT_TRUE(p.otherButton->interactable);
        p.panel->gameObject().SetActive(false);
    }
}

TEST_F(NativePanelTest, wakingBeforePanelsMayLoad_waitsForDisableAndEnable) {
    NativeAdTest::native_Start = false;
    an::NativeAd::SetDefault({true, 0.5, ""});
    auto p = housetest::MakePanel(NativeAdtype::Exit, Adplacementtype::Exit);
    // Well past the usual 2 s wait, so the absence of loads comes from native_Start and not from
    // looking too early.
    engine.advance(3);
    EXPECT_TRUE(housetest::NativeLoads().empty());
    // The panel registers itself as the current instance even when it may not load.
    EXPECT_EQ(NativeAdTest::native_ins.get(), p.panel);
    NativeAdTest::native_Start = true;
    p.panel->gameObject().SetActive(false);
    EXPECT_FALSE(NativeAdTest::IsPanelShowing);
    p.panel->gameObject().SetActive(true);
    EXPECT_TRUE(engine::Debug::Contains("enable"));
    // Enabling starts a new 2 s wait; the answer follows 0.5 s later, which leaves 0.1 s of slack.
    engine.advance(2.6);
    EXPECT_EQ(housetest::NativeLoads(), (std::vector<std::string>{"exit-custom"}));
    EXPECT_TRUE(p.panel->callToActionButton->gameObject().activeSelf());
}

TEST_F(NativePanelTest, housePictureUp_whenTheWaitEnds_panelWaitsForIt) {
    houseads::FullInster_ImageController::HomeadIsShowing = true;
    auto p = housetest::MakePanel(NativeAdtype::Exit, Adplacementtype::Exit);
    engine.advance(2.5);
    // The wait has ended and the panel counts as showing, yet it holds back its request while the
    // picture is up.
    EXPECT_TRUE(NativeAdTest::nativeShowing);
    EXPECT_TRUE(housetest::NativeLoads().empty());
    houseads::FullInster_ImageController::HomeadIsShowing = false;
    p.panel->showfbNative();  // what the picture's buttons do when it closes
    // No time passes after the call, so the request must go out within showfbNative, without
    // another 2 s wait. The failure has not come back yet, hence a single identifier.
    EXPECT_EQ(housetest::NativeLoads(), (std::vector<std::string>{"exit-custom"}));
}

// AdMob first: the large banner takes the panel's place where the panel type and its switch
// allow it; otherwise the native ad is asked for after 2 s, or nothing happens at all.
TEST_F(NativePanelTest, admobFirst_largeBannerByTypeAndSwitches) {
    // Replaces the fixture's "fb,admob" order for these three numbers, before a panel is made.
    for (int mp : {5, 6, 7}) CorvixAds::setdata_orderstring(mp, "admob,fb");
    an::NativeAd::SetDefault({true, 0.5, ""});
    const struct {
        const char* what;
        NativeAdtype type;
        // Each type obeys its own switch: Exit gets no banner though the loading switch is on, and
        // Levelloading gets one though the panel switch is off. With bigBanner off, neither of the
        // other two helps.
        bool bigBanner, panelSwitch, loadingSwitch;
        const char* logLine;  // "" when none
        bool nativeLoad;
    } cases[] = {
        {"exit with the panel switch", NativeAdtype::Exit, true, true, true, "Panel Banner", false},
        {"level loading with its switch", NativeAdtype::Levelloading, true, false, true, "Loading Banner", false},
        {"exit without the panel switch", NativeAdtype::Exit, true, false, true, "", true},
        {"panel type never shows the banner", NativeAdtype::Panel, true, true, true, "", false},
        {"large banner off", NativeAdtype::Pause, false, true, true, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        services::ServiceJournal::Clear();
        // Contains searches everything captured so far, so a banner line left from an earlier row
        // would pass for this one's.
        engine::Debug::ClearCapture();
        CorvixAds::AdmobBigBanner = c.bigBanner;
        CorvixAds::AdmobBigBannerPanel = c.panelSwitch;
        CorvixAds::AdmobBigBannerLoading = c.loadingSwitch;
        auto p = housetest::MakePanel(c.type, Adplacementtype::Exit);
        engine.advance(2.6);
        // Both lines are checked in every row, so the wrong banner fails as well as a missing one;
        // an empty logLine equals neither and demands that both be absent.
        for (const char* line : {"Panel Banner", "Loading Banner"})
            EXPECT_EQ(engine::Debug::Contains(line), std::string(c.logLine) == line) << line;
        EXPECT_EQ(!housetest::NativeLoads().empty(), c.nativeLoad);
        p.panel->gameObject().SetActive(false);
    }
}

// The placement identifier comes from the configuration document, the error from the network's
// library: the panel's lines quote both escaped, each on one line.
TEST_F(NativePanelTest, identifierAndErrorTexts_reachTheLogEscaped) {
    // Written raw, this line break would make the rest of the identifier look like a log line of
    // its own.
    ZelAdSdk::AdIDs::FBNativeExitID_Custom = "exit\nZEL SDK::forged";
    an::NativeAd::SetDefault({false, 0.5, "No fill\r\n\x1b[2J"});
    auto p = housetest::MakePanel(NativeAdtype::Exit, Adplacementtype::LoadingRight);
    // Time for all three sets to fail, so the lines of every attempt are in the log before it is
    // searched.
    engine.advance(2.1 + 3 * 0.55);
    EXPECT_TRUE(p.panel->fbFail);
    EXPECT_TRUE(engine::Debug::ContainsSubstring("nativeID exit\\nZEL SDK::forged"));
    EXPECT_TRUE(engine::Debug::ContainsSubstring("Native ad failed to load with error: No fill\\r\\n\\x1b[2J"));
    // Goes through everything captured, not just the two lines above, for a raw line break or
    // escape character.
    for (const std::string& line : engine::Debug::CapturedTexts())
        EXPECT_EQ(line.find_first_of("\r\n\x1b"), std::string::npos) << line;
}

// The main menu as the player meets it: the exit dialog, the first-run welcome, rate-us and
// daily-reward chain under the configuration's switches, and the daily-rewards calendar.
#include <gtest/gtest.h>

#include "adsdk/AGameUtils.h"
#include "adsdk/CorvixAds.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "services/DailyRewardsPanel.h"
#include "tests/menus/MenuFixture.h"

namespace {

using services::DailyRewardsPanel;
using ZelAdSdk::CorvixAds;

// These tests open the main menu scene, tap its buttons and check what is visible, stored or
// opened. Configuration switches and stored marks are set before the scene opens, because the menu
// picks its first panel while starting. Each panel's closing button leads to the next one allowed
// by the switches and marks. The calendar test needs no scene: it fixes the current day and calls
// the rewards panel directly.
class MainMenu : public menus_test::MenuFixture {};

TEST_F(MainMenu, exitThenNo_buttonsBackThenYesQuits) {
    open("Main_Menu_myown");
    tap("Exit");
    EXPECT_TRUE(visible("ButtonYes"));
    for (const char* b : {"Play", "MoreApps", "Feedback", "Exit"}) EXPECT_FALSE(visible(b)) << b;
    tap("ButtonNo");
    EXPECT_FALSE(visible("dialogexit"));
    for (const char* b : {"Play", "MoreApps", "Feedback", "Exit"}) EXPECT_TRUE(visible(b)) << b;
    // Checked before the second round, so the quit request seen at the end can come only from the
    // Yes button.
    EXPECT_FALSE(engine::Application::quitRequested());
    tap("Exit");
    tap("ButtonYes");
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(MainMenu, storeButtonsAndPlay_openLinksAndTheNextScene) {
    ZelAdSdk::AGameUtils::MORE_APPS_DN = "Ringside Games";
    open("Main_Menu_myown");
    tap("MoreApps");
    tap("Feedback");
    const auto& urls = engine::Application::openedURLs();
    // Stops before indexing if a tap opened nothing; the links are kept in tap order.
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0], "market://search?q=pub:Ringside Games");
    EXPECT_EQ(urls[1], "market://details?id=" + ZelAdSdk::AGameUtils::PACKAGE_NAME);
    tap("Play");
    EXPECT_EQ(active(), "Character_Selection");
}

TEST_F(MainMenu, firstRunChain_welcomeThenRateUsThenDailyReward) {
    CorvixAds::AD_WellcomeRewardFlag = true;
    CorvixAds::RatePanelMainD = true;
    CorvixAds::AD_DailyRewardFlag = true;
    open("Main_Menu_myown");
    EXPECT_TRUE(visible("CollectReward"));
    EXPECT_FALSE(visible("RateNow"));
    // The mark is stored as soon as the panel appears, before the reward is collected, so the
    // welcome is shown once even if the player leaves. Rate-us stores its own mark the same way.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WellcomeReward"), 1);
    tap("CollectReward");
    EXPECT_TRUE(visible("RateNow"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RatePanal"), 1);
    tap("RateLater");
    EXPECT_TRUE(visible("DailyRewardButton"));

    // The next visit goes straight to the daily reward; welcome and rate-us are done for good.
    open("Main_Menu_myown");
    EXPECT_FALSE(visible("CollectReward"));
    EXPECT_FALSE(visible("RateNow"));
    EXPECT_TRUE(visible("DailyRewardButton"));
    EXPECT_TRUE(visible(DailyRewardsPanel::kClaimButtonName));
}

TEST_F(MainMenu, rateUsAlreadyShown_collectGoesToDailyReward) {
    CorvixAds::AD_WellcomeRewardFlag = true;
    CorvixAds::RatePanelMainD = true;
    CorvixAds::AD_DailyRewardFlag = true;
    // With this mark in place, collecting the welcome reward skips rate-us although its switch is
    // on.
    engine::PlayerPrefs::SetInt("RatePanal", 1);
    open("Main_Menu_myown");
    tap("CollectReward");
    EXPECT_FALSE(visible("RateNow"));
    EXPECT_TRUE(visible("DailyRewardButton"));
}

TEST_F(MainMenu, switchesOff_noPanel) {
    // No switch is set here, so the test depends on them being off at the start, whatever earlier
    // tests turned on.
    open("Main_Menu_myown");
    for (const char* b : {"CollectReward", "RateNow", "DailyRewardButton"}) EXPECT_FALSE(visible(b)) << b;
    EXPECT_TRUE(visible("Play"));
}

TEST(DailyRewards, calendar_oneClaimADayNextDayAdvancesMissedDayRestarts) {
    engine::testing::TestEngine te;
    // Fixing the day number keeps the result independent of the device's clock.
    DailyRewardsPanel::todayOverride = 20000;
    EXPECT_EQ(DailyRewardsPanel::NextDay(), 0);
    EXPECT_TRUE(DailyRewardsPanel::Claim());
    EXPECT_FALSE(DailyRewardsPanel::Claim());
    // The refused second claim adds nothing: the balance is the first day's coins once.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Cash"), DailyRewardsPanel::kCoins[0]);
    struct Step {
        std::int64_t day;
        int expectedIndex;
    };
    // Day after day up to the seventh, which wraps to the first; then a gap starts again.
    const Step steps[] = {{20001, 1}, {20002, 2}, {20003, 3}, {20004, 4},
                          {20005, 5}, {20006, 6}, {20007, 0}, {20009, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.day);
        DailyRewardsPanel::todayOverride = s.day;
        // The index has to be read before Claim(), which uses up the day. Claims on days 20000 to
        // 20006 take indexes 0 to 6; 20007 gives 0 by wrapping, while 20009 gives 0 because 20008
        // was missed.
        EXPECT_EQ(DailyRewardsPanel::NextDay(), s.expectedIndex);
        EXPECT_TRUE(DailyRewardsPanel::Claim());
    }
    // The calendar is in preferences: a new store session reads the same state.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open((te.persistentDir() / "prefs.sqlite").string());
    // The day is still 20009, already claimed before the store was closed, so the refusal proves
    // the claim was read back.
    EXPECT_FALSE(DailyRewardsPanel::CanClaimToday());
    DailyRewardsPanel::todayOverride = 20010;
    // Day 20010 directly follows the claim on 20009, so the restarted run goes on to index 1.
    EXPECT_EQ(DailyRewardsPanel::NextDay(), 1);
}

}  // namespace

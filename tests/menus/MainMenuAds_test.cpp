// The main menu's ad calls through the live ad manager: a banner on every visit, the "selection"
// interstitial only when the player comes back, the "exit" one with the exit dialog.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "mediation/AdManagerBlueprint.h"
#include "mediation/AdsFBInterstitialController.h"
#include "mediation/AdsManagerMainMenu.h"
#include "menus/MainMenuPrefab.h"
#include "tests/menus/MenuFixture.h"

namespace {

class MainMenuAds : public menus_test::MenuFixture {
protected:
    MainMenuAds() {
        mediation::EnsureAdManager();
        te.step();
    }
    ~MainMenuAds() override {
        // The banner views are class-level and would outlive the banner stand-in at exit.
        mediation::AdsManagerMainMenu::nml_bannerView.reset();
        mediation::AdsManagerMainMenu::bannerView.reset();
        mediation::AdsManagerMainMenu::big_bannerView.reset();
    }
    static bool bannerAsked() { return engine::Debug::Contains("No Banner Showing Calling Banner"); }
    static bool interstitialAsked() { return engine::Debug::Contains("*************ShowAd**************"); }
};

TEST_F(MainMenuAds, firstVisitBannerOnly_laterVisitsAskForSelection) {
    auto* fb = mediation::AdsFBInterstitialController::instance.get();
    ASSERT_NE(fb, nullptr);
    fb->fb_idSelector = 2;
    open("Main_Menu_myown");
    EXPECT_FALSE(interstitialAsked());
    EXPECT_TRUE(bannerAsked());
    EXPECT_EQ(fb->fb_idSelector, 2);
    EXPECT_FALSE(menus::MainMenuPrefab::mainmenufirst);

    engine::Debug::ClearCapture();
    open("Character_Selection");
    open("Main_Menu_myown");
    EXPECT_TRUE(interstitialAsked());
    EXPECT_TRUE(bannerAsked());
    EXPECT_EQ(fb->fb_idSelector, 0);
    EXPECT_FALSE(mediation::AdsManagerMainMenu::IsBigBannerShowing);
}

TEST_F(MainMenuAds, exitAsksForExitInterstitialNoAsksForBanner) {
    open("Main_Menu_myown");
    engine::Debug::ClearCapture();
    tap("Exit");
    EXPECT_TRUE(interstitialAsked());
    engine::Debug::ClearCapture();
    tap("ButtonNo");
    EXPECT_TRUE(bannerAsked());
}

}  // namespace

// The consent screen as the game opens it: first launch, later launches, a withdrawal in the main
// menu, and the main menu's copy of the controller, driven through the real screens by taps.
#include <gtest/gtest.h>

#include "adsdk/startup/AdsConsentFirstController.h"
#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {

using ZelAdSdk::AdsConsentFirstController;

class ConsentScene : public ::testing::Test {
protected:
    engine::testing::TestEngine te;
    ConsentScene() {
        content::AddGameSystems(te.engine());
        content::InstallBuildList();
    }
    std::string active() const { return engine::SceneManager::GetActiveScene().name; }
    void tap(const std::string& name) {
        ASSERT_EQ(engine::UI::Click(name), engine::ClickOutcome::Clicked) << name;
        te.step();
    }
    // A new launch of the app: the once-per-process check runs again.
    void relaunch() {
        AdsConsentFirstController::firstcount = 0;
        te.loadScene("Consent");
        te.step();
    }
};

TEST_F(ConsentScene, firstLaunch_staysUntilOkThenStoresConsentAndOpensStartup) {
    te.loadScene("Consent");
    te.advance(3.0);
    EXPECT_EQ(active(), "Consent");
    // The first picture arrived and its panel is up; the tick swaps the panels.
    EXPECT_TRUE(engine::UI::IsVisible("consentad_untickpanel"));
    EXPECT_FALSE(engine::UI::IsVisible("consenttad_tickpanel"));
    ASSERT_TRUE(engine::UI::Find("consentad_untickpanel")->GetComponent<engine::Image>()->sprite);
    tap("TickButton");
    EXPECT_TRUE(engine::UI::IsVisible("consenttad_tickpanel"));
    EXPECT_FALSE(engine::UI::IsVisible("consentad_untickpanel"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ConsentAd"));

    tap("ConsentOkButton");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ConsentAd"), 1);
    EXPECT_EQ(active(), "Startup");
}

TEST_F(ConsentScene, laterLaunchWithConsent_opensStartupAtOnce) {
    engine::PlayerPrefs::SetInt("ConsentAd", 1);
    te.loadScene("Consent");
    te.step();
    EXPECT_EQ(active(), "Startup");
}

TEST_F(ConsentScene, withdrawnInMainMenu_nextLaunchAsksAgain) {
    engine::PlayerPrefs::SetInt("ConsentAd", 1);
    te.loadScene("Consent");
    te.step();
    ASSERT_EQ(active(), "Startup");

    // The main menu's copy starts after the launch check: it never opens the start-up scene.
    te.loadScene("Main_Menu_myown");
    te.advance(2.0);
    EXPECT_EQ(active(), "Main_Menu_myown");
    tap("PrivacyButton");
    tap("WithdrawConsent");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ConsentAd"), 0);
    EXPECT_TRUE(engine::UI::IsVisible("WithdrawPanel"));
    tap("GiveConsent");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ConsentAd"), 1);
    tap("WithdrawConsent");
    te.advance(1.0);
    EXPECT_EQ(active(), "Main_Menu_myown");

    relaunch();
    te.advance(2.0);
    EXPECT_EQ(active(), "Consent");
}

// OK records what the screen shows: consent only after the tick, taken back by a second tap. Either
// answer counts as answered, so the next launch goes straight on; the screen and the main menu's
// privacy panel say what was recorded.
TEST_F(ConsentScene, okRecordsTheTickedAnswer_eitherWayTheNextLaunchGoesOn) {
    struct Case {
        const char* name;
        int ticks;
        int consent;
        const char* choice;
        const char* recorded;
    };
    for (const Case& c : {Case{"no tick", 0, 0, "OK records: ads not personalised", "Recorded: no consent"},
                          Case{"tick", 1, 1, "OK records: ads personalised for you", "Recorded: consent given"},
                          Case{"tick, untick", 2, 0, "OK records: ads not personalised", "Recorded: no consent"}}) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        relaunch();
        te.advance(1.0);
        ASSERT_EQ(active(), "Consent");
        for (int i = 0; i < c.ticks; ++i) tap("TickButton");
        EXPECT_EQ(engine::UI::Find("ConsentChoice")->GetComponent<engine::Text>()->text, c.choice);
        tap("ConsentOkButton");
        EXPECT_EQ(engine::PlayerPrefs::GetInt("ConsentAd"), c.consent);
        EXPECT_EQ(active(), "Startup");

        relaunch();
        EXPECT_EQ(active(), "Startup");

        te.loadScene("Main_Menu_myown");
        te.advance(2.0);
        tap("PrivacyButton");
        EXPECT_EQ(engine::UI::Find("ConsentStatus")->GetComponent<engine::Text>()->text.rfind(c.recorded, 0), 0u)
            << engine::UI::Find("ConsentStatus")->GetComponent<engine::Text>()->text;
    }
}

TEST_F(ConsentScene, missingPicture_panelHiddenButtonsStillWork) {
    engine::Application::streamingAssetsPath = (te.persistentDir() / "empty").string();
    te.loadScene("Consent");
    te.advance(2.0);
    EXPECT_FALSE(engine::UI::IsVisible("consentad_untickpanel"));
    EXPECT_TRUE(engine::Debug::ContainsSubstring("filenotfound"));
    tap("ConsentOkButton");
    EXPECT_EQ(active(), "Startup");
}

}  // namespace

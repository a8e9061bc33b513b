// The health offer and the loss screen on the real fight scene, with the ad manager over the
// network stand-ins, driven by real taps: the offer at the deciding fall with a video ready and
// with none, and an interstitial over "YOU LOST" whose closing tap reaches nothing beneath it.
#include <gtest/gtest.h>

#include <string>

#include "adsdk/CorvixAds.h"
#include "content/BuildList.h"
#include "content/FightHud.h"
#include "content/GameSystems.h"
#include "content/RewardedVideoButton.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "game/GameOverScrn_myown.h"
#include "game/HealthBar.h"
#include "game/HealthOffer.h"
#include "houseads/NativeAdTest.h"
#include "kit/HealthSystem.h"
#include "kit/UIManager.h"
#include "mediation/AdManagerBlueprint.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/AdsUtils.h"
#include "services/AdSandbox.h"
#include "services/TestAdOverlay.h"

namespace {

using engine::GameObject;
using services::AdKind;
using services::AdOutcome;
using services::AdSandbox;

class HealthOfferFight : public ::testing::Test {
protected:
    HealthOfferFight() {
        engine::Input::Reset();
        engine::Random::InitState(3);
        for (const char* n : AdSandbox::kNetworks)
            for (AdKind k : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::Native, AdKind::Splash})
                AdSandbox::Force(n, k, AdOutcome::NoFill);
        ZelAdSdk::CorvixAds::AdmobFill = true;
        content::AddGameSystems(te.engine());
        content::InstallBuildList();
    }
    ~HealthOfferFight() override {
        engine::Input::Reset();
        engine::Application::hasDisplay = false;
    }

    // Orders by placement id, as the configuration would give them.
    static void order(int mpId, const std::string& name) { ZelAdSdk::CorvixAds::ni.addata(mpId, name, 0); }

    void startFight() {
        mediation::EnsureAdManager();
        te.loadScene("Game_myown");
        te.step(3);
    }
    static GameObject* player() { return GameObject::FindWithTag("Player"); }
    static kit::HealthSystem* playerHealth() { return player()->GetComponent<kit::HealthSystem>(); }
    static void fell(GameObject* fighter) { fighter->GetComponent<kit::HealthSystem>()->SubstractHealth(10000); }
    static game::HealthBar* keeper() {
        for (game::HealthBar* bar : engine::FindObjectsOfType<game::HealthBar>(true))
            if (bar->keepsRounds()) return bar;
        return nullptr;
    }
    static bool shown(const std::string& menu) {
        GameObject* screen = engine::FindObjectOfType<kit::UIManager>()->FindMenu(menu);
        return screen && screen->activeInHierarchy();
    }
    // The player loses round 1, and round 2 is under way.
    void loseFirstRound() {
        te.advance(6.0);
        fell(player());
        te.advance(6.0);
        te.advance(6.0);
        ASSERT_EQ(keeper()->RoundcounterPlayer, 1);
        ASSERT_FALSE(shown(content::kGetHealthScreen)) << "a fall that does not decide offers nothing";
    }
    // With a display (ads wait for the player to close them), the player falls in both rounds;
    // `loads` counts the fight scene's loads from now on.
    void loseTheFight(int& loads) {
        engine::Application::hasDisplay = true;
        engine::SceneManager::AddSceneLoadedListener(
            [&loads](const engine::Scene& s) { loads += s.name == "Game_myown"; });
        for (int round = 0; round < 2; ++round) {
            te.advance(6.0);
            fell(player());
            te.advance(5.5);
        }
    }
    // Taps a button through the pointer and lets the press and release arrive.
    void tap(const std::string& name) {
        ASSERT_TRUE(engine::UI::Tap(name)) << name;
        te.step(3);
    }

    engine::testing::TestEngine te;
};

TEST_F(HealthOfferFight, WithAVideo_theWatchedVideoRefillsTheFighterAndTheRoundGoesOn_once) {
    AdSandbox::Force("unityads", AdKind::Rewarded, AdOutcome::Ready);
    order(4, "unityad");
    startFight();
    loseFirstRound();

    fell(player());
    te.step(2);
    ASSERT_TRUE(shown(content::kGetHealthScreen));
    EXPECT_TRUE(playerHealth()->fallHeld());
    EXPECT_EQ(keeper()->RoundcounterPlayer, 1) << "the held fall is not counted";
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the round stands still behind the offer";
    EXPECT_EQ(engine::UI::TextOf("WatchVideo"), "WATCH VIDEO - FULL HEALTH");

    tap("WatchVideo");
    ASSERT_TRUE(services::TestAdOverlay::IsOpen());
    EXPECT_EQ(services::TestAdOverlay::TopKind(), AdKind::Rewarded);
    // Headless, the video plays to its end and closes itself.
    te.advance(services::TestAdOverlay::kRewardedSeconds + 1.5);
    ASSERT_FALSE(services::TestAdOverlay::IsOpen());
    EXPECT_FALSE(shown(content::kGetHealthScreen));
    EXPECT_EQ(playerHealth()->CurrentHp, playerHealth()->MaxHp);
    EXPECT_FALSE(playerHealth()->fallHeld());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(keeper()->RoundcounterPlayer, 1);

    // The round goes on; a second deciding fall in the same fight gets no second offer.
    te.advance(1.0);
    fell(player());
    te.step(2);
    EXPECT_FALSE(shown(content::kGetHealthScreen));
    EXPECT_EQ(keeper()->RoundcounterPlayer, 2);
    te.advance(5.5);
    EXPECT_TRUE(shown("GameOver"));
}

TEST_F(HealthOfferFight, WithoutAVideo_theButtonSaysSoAndNoThanksGoesOnToTheLoss) {
    startFight();
    loseFirstRound();
    fell(player());
    te.step(2);
    ASSERT_TRUE(shown(content::kGetHealthScreen));
    EXPECT_EQ(engine::UI::TextOf("WatchVideo"), content::RewardedVideoButton::kNoVideo);
    EXPECT_EQ(engine::UI::Click("WatchVideo"), engine::ClickOutcome::NotInteractable);
    EXPECT_FALSE(services::TestAdOverlay::IsOpen());

    tap("NoThanks");
    EXPECT_FALSE(shown(content::kGetHealthScreen));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(keeper()->RoundcounterPlayer, 2) << "the fall went on";
    te.advance(5.5);
    EXPECT_TRUE(shown("GameOver"));
}

TEST_F(HealthOfferFight, LossScreen_theTapThatClosesItsInterstitialDoesNotRestart) {
    AdSandbox::Force("admob", AdKind::Interstitial, AdOutcome::Ready);
    order(0, "admob");
    game::HealthOffer::declinedAtOnce = true;
    startFight();
    // The player closes the ad: it does not close itself.
    int loads = 0;
    loseTheFight(loads);
    ASSERT_TRUE(shown("GameOver"));
    loads = 0;  // the reload between the rounds
    te.advance(1.5);
    EXPECT_FALSE(services::TestAdOverlay::IsOpen()) << "the loss is read first";
    te.advance(2.0);  // two seconds on screen, then the ad delay
    ASSERT_TRUE(services::TestAdOverlay::IsOpen());

    tap("CloseButton");
    EXPECT_FALSE(services::TestAdOverlay::IsOpen());
    te.advance(1.5);
    EXPECT_TRUE(shown("GameOver")) << "the closing tap went nowhere else";
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(engine::FindObjectOfType<game::GameOverScrn_myown>()->restartInProgress);

    // The next tap is the player's, on the loss screen.
    engine::Input::InjectPointerTap({640, 300});
    te.advance(1.5);
    EXPECT_EQ(loads, 1);
}

// A house full-screen ad over "YOU LOST" owns the input too: its closing tap and its back key
// close it and reach nothing beneath.
TEST_F(HealthOfferFight, LossScreen_aHouseAdsClosingTapOrBackKeyDoesNotRestart) {
    game::HealthOffer::declinedAtOnce = true;
    startFight();
    int loads = 0;
    loseTheFight(loads);
    ASSERT_TRUE(shown("GameOver"));
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close tap");
        loads = 0;
        engine::SceneManager::LoadScene(3, engine::LoadSceneMode::Additive);
        te.step(3);
        ASSERT_NE(GameObject::Find("HouseFullScreenCanvas"), nullptr);
        if (backKey) {
            engine::Input::InjectKeyDown(engine::KeyCode::Escape);
            te.step();
            engine::Input::InjectKeyUp(engine::KeyCode::Escape);
            te.step(3);
        } else {
            tap("CloseButton");
        }
        te.advance(1.5);
        EXPECT_EQ(GameObject::Find("HouseFullScreenCanvas"), nullptr) << "the house ad closed";
        EXPECT_TRUE(shown("GameOver")) << "the closing press went nowhere else";
        EXPECT_EQ(loads, 0);
    }
}

// The 300 x 250 AdMob rectangle the pause dialog's native panel asks for, on screen now.
bool rectangleUp() {
    for (const auto& [network, frame] : services::TestAdOverlay::VisibleBanners())
        if (network == "admob" && frame.width >= 299 && frame.height >= 249) return true;
    return false;
}

TEST_F(HealthOfferFight, PauseRectangle_goesWithTheDialog_alsoWhenItLoadsAfterTheDialogClosed) {
    ZelAdSdk::CorvixAds::AdmobBigBanner = true;
    ZelAdSdk::CorvixAds::AdmobBigBannerPanel = true;
    order(7, "admob");
    houseads::NativeAdTest::native_Start = true;
    mediation::AdsUtils::BigBannerPos = "left";
    struct Case {
        const char* name;
        bool loadedBeforeResume;
    };
    // The second pause shows the rectangle the first one loaded.
    for (const Case c : {Case{"loaded after the resume", false}, Case{"shown again while paused", true}}) {
        SCOPED_TRACE(c.name);
        // Ready fills by the next frame; Fill after the latency of 1 s, when the dialog is gone.
        AdSandbox::Force("admob", AdKind::Banner, c.loadedBeforeResume ? AdOutcome::Ready : AdOutcome::Fill);
        startFight();
        te.advance(6.0);
        tap("PauseButton");
        ASSERT_TRUE(shown(content::kPausedScreen));
        te.advance(0.5);
        EXPECT_EQ(rectangleUp(), c.loadedBeforeResume);
        tap("Resume");
        EXPECT_FALSE(shown(content::kPausedScreen));
        te.advance(3.0);
        EXPECT_FALSE(rectangleUp()) << "nothing of the dialog stays over the fight";
        if (!c.loadedBeforeResume) {
            EXPECT_TRUE(engine::Debug::Contains("BigHandleAdLoaded event received."));
        }
    }
}

}  // namespace

// The whole flow unattended, as `ringside --headless --autopilot` runs it from scene 0: the
// consent screen, the start-up scene with the build's own documents, the main menu and on, with
// the "reached" lines a reader of the run sees; and a second launch that skips the consent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "adsdk/startup/AdsConsentFirstController.h"
#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "content/harness/Autopilot.h"
#include "content/harness/FlowAutopilot.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "mediation/AdsManagerMainMenu.h"

namespace {

class FlowAutopilot : public ::testing::Test {
protected:
    engine::testing::TestEngine te{1.0 / 30.0};
    content::FlowAutopilot* pilot = nullptr;
    FlowAutopilot() {
        engine::Input::Reset();
        engine::Random::InitState(3);
        content::AddGameSystems(te.engine());
        te.engine().AddSystem<content::Autopilot>();
        pilot = te.engine().AddSystem<content::FlowAutopilot>();
        content::InstallBuildList();
    }
    ~FlowAutopilot() override {
        engine::Input::Reset();
        // The banner views are class-level and would outlive the banner stand-in at exit.
        mediation::AdsManagerMainMenu::nml_bannerView.reset();
        mediation::AdsManagerMainMenu::bannerView.reset();
        mediation::AdsManagerMainMenu::big_bannerView.reset();
    }
    // Runs until `scene` has been reached (or `limit` seconds).
    bool runUntil(const std::string& scene, double limit) {
        for (double t = 0; t < limit; t += te.frameSeconds()) {
            te.step();
            const auto& r = pilot->reached();
            if (std::find(r.begin(), r.end(), scene) != r.end()) return true;
        }
        return false;
    }
};

TEST_F(FlowAutopilot, fromSceneZero_walksConsentStartupAndMenuAsAPlayer) {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(runUntil("Character_Selection", 90.0));
    const std::vector<std::string> expected{"Consent", "Startup", "Main_Menu_myown", "Character_Selection"};
    ASSERT_GE(pilot->reached().size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(pilot->reached().begin(), pilot->reached().begin() + 4), expected);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ConsentAd"), 1);
    EXPECT_TRUE(engine::Debug::ContainsSubstring("autopilot: reached Consent at 0.0 s"));
    EXPECT_TRUE(engine::Debug::ContainsSubstring("autopilot: reached Main_Menu_myown at "));

    // A second launch with the stored consent opens the start-up scene at once.
    ZelAdSdk::AdsConsentFirstController::firstcount = 0;
    const std::size_t before = pilot->reached().size();
    engine::SceneManager::LoadScene(0);
    te.step(3);
    ASSERT_GE(pilot->reached().size(), before + 2);
    EXPECT_EQ(pilot->reached()[before], "Consent");
    EXPECT_EQ(pilot->reached()[before + 1], "Startup");
}

}  // namespace

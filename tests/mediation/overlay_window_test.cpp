// The test-mode ads as a player sees them, drawn in a real (offscreen) window: a banner strip at
// the bottom centre, a full-screen interstitial above everything, the rewarded countdown.
#include <gtest/gtest.h>

#include <cstdlib>

#include "MediationFixture.h"
#include "engine/core/platform/Application.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/WindowSystem.h"
#include "engine/testing/WindowCapture.h"
#include "engine/ui/UISystem.h"
#include "mediation/AdsManagerMainMenu.h"
#include "mediation/MediationDebugger.h"

namespace mediationtest {

namespace {

constexpr int kWidth = 1280, kHeight = 720;

class OverlayWindow : public MediationFixture {
public:
    void SetUp() override {
        ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen") << "run under CTest or set SDL_VIDEODRIVER";
        MediationFixture::SetUp();
        engine::QualitySettings::SetQualityLevel(2);
        engine_.engine().AddSystem<engine::InputSystem>();
        window = engine_.engine().AddSystem<engine::sdl::WindowSystem>(
            engine::sdl::WindowOptions{kWidth, kHeight, false, false, "ads"});
        ASSERT_TRUE(window->isOpen()) << window->error();
        engine_.engine().AddSystem<engine::UISystem>();
        engine::Application::hasDisplay = true;
        auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        cam->clearColor = engine::Color::black();
    }

    std::shared_ptr<engine::Texture2D> frame(const std::string& name) {
        auto f = engine::testing::CaptureFrame(engine_, *window, "ads-" + name);
        EXPECT_TRUE(f);
        return f;
    }
    static engine::Color32 at(const engine::Texture2D& f, int x, int y) { return f.GetPixel(x, y); }

    engine::sdl::WindowSystem* window = nullptr;
};

bool bluish(engine::Color32 c) { return c.b > 180 && c.r < 120; }

}  // namespace

TEST_F(OverlayWindow, BannerStripAtBottomCentre_interstitialCoversTheScreen) {
    AdSandbox::Force("admob", AdKind::Banner, AdOutcome::Ready);
    AdSandbox::Force("admob", AdKind::Interstitial, AdOutcome::Ready);
    setOrder(3, {"admob"});
    setOrder(0, {"admob"});
    start();
    manager().Load_Banner_Ad();
    auto banner = frame("banner");
    ASSERT_TRUE(banner);
    // The 320 x 50 strip: inside it blue, beside it the black view.
    EXPECT_TRUE(bluish(at(*banner, kWidth / 2 - 150, kHeight - 10)));
    EXPECT_FALSE(bluish(at(*banner, kWidth / 2 - 170, kHeight - 10)));
    EXPECT_FALSE(bluish(at(*banner, kWidth / 2, kHeight - 60)));

    manager().Load_Instertitial_Selection_Ad();
    auto inter = frame("interstitial");
    ASSERT_TRUE(inter);
    // The card in AdMob blue over a dark shade that hides the banner too.
    EXPECT_TRUE(bluish(at(*inter, kWidth / 2, kHeight / 2 + 150)));
    EXPECT_FALSE(bluish(at(*inter, kWidth / 2 - 150, kHeight - 10)));
    // The close button, light, in the top-right corner.
    auto close = at(*inter, kWidth - 36, 36);
    EXPECT_GT(close.r + close.g + close.b, 3 * 180);

    // A tap on the close button closes the ad; the banner is back.
    engine::Input::InjectPointerTap({kWidth - 60.0f, 60.0f});
    engine_.step(2);
    EXPECT_FALSE(services::TestAdOverlay::IsOpen());
    EXPECT_TRUE(bluish(at(*frame("closed"), kWidth / 2 - 150, kHeight - 10)));
}

TEST_F(OverlayWindow, RewardedCountdownAndDebuggerOverlay) {
    AdSandbox::Force("unityads", AdKind::Rewarded, AdOutcome::Ready);
    setOrder(4, {"unityad"});
    start();
    manager().loadReward_VideoAd();
    engine_.step(2);
    ASSERT_TRUE(services::TestAdOverlay::IsOpen());
    auto video = frame("rewarded");
    ASSERT_TRUE(video);
    // Unity Ads' card is near-black grey; the countdown runs below the title.
    auto card = at(*video, kWidth / 2, kHeight - 150);
    EXPECT_LT(card.r, 60);
    EXPECT_GT(card.r, 20);

    // F9 opens the read-only debugger over everything, and closes it again.
    engine::Input::InjectKeyTap(engine::KeyCode::F9);
    engine_.step(2);
    auto* debugger = manager().GetComponent<mediation::MediationDebugger>();
    ASSERT_TRUE(debugger);
    EXPECT_TRUE(debugger->visible());
    auto shot = frame("debugger");
    ASSERT_TRUE(shot);
    auto covered = at(*shot, kWidth / 2, kHeight - 150);
    EXPECT_LT(covered.r, card.r);
    EXPECT_NE(debugger->Report().find("RewardVideoAdOrder: unityad"), std::string::npos);
    engine::Input::InjectKeyTap(engine::KeyCode::F9);
    engine_.step(2);
    EXPECT_FALSE(debugger->visible());
}

}  // namespace mediationtest

// The house GIF interstitial and the full-screen picture drawn for real (SDL's offscreen driver,
// Mesa's OpenGL ES) over the main menu: what a player sees where. With RINGSIDE_KEEP_SCREENSHOTS
// set to a folder, the frames are also written there as PNG files to look at.
#include <gtest/gtest.h>

#include "adsdk/AdIDs.h"
#include "adsdk/CorvixAds.h"
#include "adsdk/detail/FetchAddress.h"
#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "engine/core/SceneManager.h"
#include "engine/sdl/WindowSystem.h"
#include "engine/testing/TestWindowScale.h"
#include "engine/testing/WindowCapture.h"
#include "engine/ui/UI.h"
#include "houseads/FuLLInster_ImageSaver.h"
#include "houseads/FullInster_ImageController.h"
#include "houseads/MyGifHandler.h"
#include "houseads/NativeAdTest.h"
#include "mediation/AdsMainManagerController.h"
#include "services/AdSandbox.h"
#include "tests/houseads/HouseAdServer.h"
#include "tests/support/GameWindow.h"

using ZelAdSdk::CorvixAds;

namespace {

const std::string kGifGame = "com.ringside.robotarena";
const std::string kPictureGame = "com.ringside.streetbrawl";

bool near(engine::Color32 a, engine::Color32 b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// The pixel at a spot given in the full 1280 x 720 frame, in a window of the test's size.
engine::Color32 at(const engine::Texture2D& f, int x, int y) {
    return f.GetPixel(engine::testing::Scaled(x), engine::testing::Scaled(y));
}

struct HouseAdsWindow : ::testing::Test {
    engine::testing::TestEngine engine;
    engine::sdl::WindowSystem* window = nullptr;

    void SetUp() override {
        ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen");
        ASSERT_TRUE(testsupport::AddGameSystemsWithWindow(engine.engine(), window)) << (window ? window->error() : "");
        content::InstallBuildList();
        // The build's own server folder, the one file: address house ads may be fetched from.
        const std::string base(ZelAdSdk::detail::DocumentServerBase());
        CorvixAds::isBackFilledEnabled = true;
        CorvixAds::arlistgif = {base + "/gif/" + kGifGame + ".gif"};
        CorvixAds::arlistfullinster = {base + "/fullscreen/" + kPictureGame + ".jpg"};
        auto* loaders = engine::GameObject::Create("HouseAdLoaders");
        auto* gifs = loaders->AddComponent<houseads::MyGifHandler>();
        loaders->AddComponent<houseads::FuLLInster_ImageSaver>();
        ASSERT_TRUE(housetest::StepUntil(
            engine, [&] { return !gifs->IsEmpty() && houseads::FuLLInster_ImageSaver::is_iterationdone(); }));
        engine.loadScene("Main_Menu_myown");
    }
    std::shared_ptr<engine::Texture2D> frame(const std::string& name) {
        return engine::testing::CaptureFrame(engine, *window, name);
    }
    void open(int buildIndex) {
        engine::SceneManager::LoadScene(buildIndex, engine::LoadSceneMode::Additive);
        engine.advance(0.5);
    }
};

}  // namespace

TEST_F(HouseAdsWindow, gifInterstitial_showsTheAnimationFramedOverTheDimmedMenu) {
    open(2);
    auto f = frame("house_gif");
    ASSERT_TRUE(f);
    // The GIF's view (660 x 412 in a 720 x 540 frame at the centre): its picture fills the width.
    // Its top rows are the GIF's background colour, a gradient from the game's own colour.
    const auto gifTop = at(*f, 640, 360 - 150);
    EXPECT_FALSE(near(gifTop, {0, 0, 0, 255}, 20));
    // Outside the frame, the menu shows through the shade, dark.
    const auto corner = at(*f, 40, 680);
    EXPECT_LT(corner.r + corner.g + corner.b, 90);
    // The animation moves on screen: a later frame differs inside the view.
    engine.advance(0.45);
    auto later = frame("house_gif_later");
    int changed = 0;
    for (int y = 230; y < 520; y += 4)
        for (int x = 330; x < 950; x += 4) changed += at(*f, x, y) == at(*later, x, y) ? 0 : 1;
    EXPECT_GT(changed, 20);
}

TEST_F(HouseAdsWindow, fullScreenPicture_fillsItsPlace_andShrinksOverTheLoadingScreen) {
    open(3);
    auto full = frame("house_fullscreen");
    ASSERT_TRUE(full);
    // The picture's corner just inside its 1024 x 576 place (centred at 640, 328 from the top).
    const engine::Color32 cornerFull = at(*full, 640 - 500, 328 - 270);
    EXPECT_GT(cornerFull.r, 120);  // the game's red at the top of its picture
    ASSERT_EQ(engine::UI::Click("CloseButton"), engine::ClickOutcome::Clicked);
    engine.step();

    houseads::FullInster_ImageController::isLoadingScene = true;
    open(3);
    auto small = frame("house_fullscreen_loading");
    // At 0.8 the same point lies outside the picture, on the shade.
    const engine::Color32 cornerSmall = at(*small, 640 - 500, 328 - 270);
    EXPECT_LT(cornerSmall.r + cornerSmall.g + cornerSmall.b, 90);
    EXPECT_GT(at(*small, 640, 328).r + at(*small, 640, 328).g, 60);
}

// The exit dialog's native panel once the test-mode ad has loaded: texts, media, the green
// call-to-action button, left of the dialog.
TEST_F(HouseAdsWindow, exitDialogNativePanel_showsTheLoadedAd) {
    for (int mp : {5, 6, 7}) CorvixAds::setdata_orderstring(mp, "fb");
    engine::GameObject::Create("AdManager")->AddComponent<mediation::AdsMainManagerController>();
    houseads::NativeAdTest::native_Start = true;
    ZelAdSdk::AdIDs::FBNativeExitID_Custom = "1029384756_5647382910";
    CorvixAds::FBExitFill = true;
    services::AdSandbox::Force("fb", services::AdKind::Native, services::AdOutcome::Ready);
    ASSERT_EQ(engine::UI::Click("Exit"), engine::ClickOutcome::Clicked);
    auto before = frame("exit_dialog_waiting");
    engine.advance(3.0);
    auto shown = frame("exit_dialog_native");
    ASSERT_TRUE(shown);
    // The call-to-action button (bottom right of the 300 x 420 panel at x 15..315), near its left
    // edge: its label's lines break and space with the size the text is drawn at.
    const auto cta = at(*shown, 178, 720 - 168);
    EXPECT_GT(cta.g, cta.r + 40);
    // The media view takes the ad's picture where the waiting panel showed the dimmed menu.
    EXPECT_NE(at(*shown, 165, 300), at(*before, 165, 300));
}

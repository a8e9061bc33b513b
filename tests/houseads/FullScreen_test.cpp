// The house full-screen picture: the saver's pre-fetch (first, all, stop at a failure, nothing
// off Android) and the picture scene over another screen, driven through its real buttons.
#include <gtest/gtest.h>

#include "adsdk/CorvixAds.h"
#include "content/BuildList.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "houseads/FuLLInster_ImageSaver.h"
#include "houseads/FullInster_ImageController.h"
#include "mediation/AdsMainManagerController.h"
#include "tests/houseads/HouseAdServer.h"

using houseads::FullInster_ImageController;
using houseads::FuLLInster_ImageSaver;
using ZelAdSdk::CorvixAds;

namespace {

// Checks how house full-screen pictures are fetched ahead of time and shown, using a local server
// that serves the shipped files. The fixture lists one address per game; the saver downloads them
// in order into the engine's persistent folder, and the picture scene then shows one of the stored
// games. Saver and controller report progress through static flags, which outlive their objects,
// so tests wait on those flags and reset them where a second run must start fresh. The scene tests
// press the real buttons and check the pause, the cross-button event and the opened store page.
const std::vector<std::string> kGames = {"com.ringside.streetbrawl", "com.ringside.kickboxer", "com.ringside.tagteam"};

struct FullScreenTest : ::testing::Test {
    engine::testing::TestEngine engine;
    engine::testing::TestHttpServer server;
    // The server is started before its addresses are asked for, and the list is complete before
    // any saver exists to read it.
    FullScreenTest() {
        housetest::ServeShipped(server);
        server.Start();
        CorvixAds::isBackFilledEnabled = true;
        for (const auto& g : kGames) CorvixAds::arlistfullinster.push_back(server.url("/fullscreen/" + g + ".jpg"));
    }
    // The one step lets the new saver start its coroutine. Without it, settle could find no
    // coroutine running and return before any work had begun.
    FuLLInster_ImageSaver* startSaver() {
        auto* saver = engine::GameObject::Create("HouseAdLoaders")->AddComponent<FuLLInster_ImageSaver>();
        engine.step();
        return saver;
    }
    // The stored name ends in .png although the server delivers a .jpg; the bytes are kept
    // unchanged, as the first test compares them.
    std::filesystem::path picture(const std::string& game) {
        return engine.persistentDir() / (game + "%fullinster.png");
    }
    // True means only that the coroutine has ended, whether it fetched everything or gave up at a
    // failure. The flags tell the two apart.
    bool settle(FuLLInster_ImageSaver* saver) {
        return housetest::StepUntil(engine, [&] { return !saver->IsRunningCoroutine("Temp_atbackend_GetAddPackage"); });
    }
};

}  // namespace

TEST_F(FullScreenTest, saver_fetchesEveryPictureInTurn) {
    auto* saver = startSaver();
    EXPECT_FALSE(FuLLInster_ImageSaver::is_firstAvailable());
    ASSERT_TRUE(settle(saver));
    EXPECT_TRUE(FuLLInster_ImageSaver::is_firstAvailable());
    EXPECT_TRUE(FuLLInster_ImageSaver::is_iterationdone());
    for (const auto& g : kGames)
        EXPECT_EQ(housetest::ReadFile(picture(g)),
                  housetest::ReadFile(housetest::ServerDir() / "fullscreen" / (g + ".jpg")));
}

TEST_F(FullScreenTest, saver_stopsAtAFailedPicture_andFetchesNothingOffAndroid) {
    // Breaks the second of three addresses: the first picture must still be stored, and the third
    // must not be tried.
    CorvixAds::arlistfullinster[1] = server.url("/fullscreen/com.ringside.gone.jpg");
    auto* saver = startSaver();
    ASSERT_TRUE(settle(saver));
    EXPECT_TRUE(FuLLInster_ImageSaver::is_firstAvailable());
    EXPECT_FALSE(FuLLInster_ImageSaver::is_iterationdone());
    EXPECT_TRUE(engine::Debug::Contains("Internet not connected-- couldnot find icon"));
    EXPECT_FALSE(std::filesystem::exists(picture(kGames[2])));

    // Clears every trace of the first run. The flags are static and the first picture is on disk,
    // so without this the checks below would see the earlier success. The platform is changed
    // before the new saver starts, so that it starts on the desktop.
    engine::DestroyImmediate(&saver->gameObject());
    std::filesystem::remove(picture(kGames[0]));
    FuLLInster_ImageSaver::ResetFlags();
    engine::Application::platform = engine::RuntimePlatform::LinuxPlayer;
    auto* desktop = startSaver();
    engine.advance(1);
    EXPECT_FALSE(FuLLInster_ImageSaver::is_firstAvailable());
    EXPECT_FALSE(desktop->IsRunningCoroutine("Temp_atbackend_GetAddPackage"));
    EXPECT_FALSE(std::filesystem::exists(picture(kGames[0])));
}

// Over the loading screen the picture is drawn at 0.8 scale, once; closing unpauses and unloads;
// the install button opens the store page of the game shown.
TEST_F(FullScreenTest, pictureScene_scalesOnceFromLoading_closeAndInstallLeaveIt) {
    content::InstallBuildList();
    startSaver();
    // Waits for all three pictures, so whichever game the scene picks has its file.
    ASSERT_TRUE(housetest::StepUntil(engine, [] { return FuLLInster_ImageSaver::is_iterationdone(); }));
    auto open = [&] {
        engine::SceneManager::LoadScene(3, engine::LoadSceneMode::Additive);
        return housetest::StepUntil(engine, [] { return FullInster_ImageController::HomeadIsShowing; });
    };
    int crossButtons = 0;
    // The handler counts into a local variable through a reference, so it is unsubscribed at the
    // end of the test, before that variable goes away.
    const auto token = mediation::AdsMainManagerController::crossbtn.Subscribe(
        [&](const void*, const mediation::EventArgs&) { ++crossButtons; });
    // This flag works once: the first opening uses it for the 0.8 scale and clears it, so the
    // second opening below is drawn at 1.0.
    FullInster_ImageController::isLoadingScene = true;
    engine::Time::timeScale = 0;  // the start-up scene pauses the game under the picture
    ASSERT_TRUE(open());
    auto* controller = engine::FindObjectOfType<FullInster_ImageController>();
    EXPECT_FLOAT_EQ(controller->transform().localScale().x, 0.8f);
    EXPECT_FALSE(FullInster_ImageController::isLoadingScene);
    EXPECT_TRUE(engine::UI::IsVisible("FullInsterPicture"));
    ASSERT_EQ(engine::UI::Click("CloseButton"), engine::ClickOutcome::Clicked);
    EXPECT_FALSE(FullInster_ImageController::HomeadIsShowing);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(crossButtons, 1);  // the screen below asks for its banner again
    // The click clears the flags at once, but the scene's objects are gone only after a further
    // frame.
    engine.step();
    EXPECT_EQ(engine::FindObjectOfType<FullInster_ImageController>(), nullptr);

    ASSERT_TRUE(open());
    controller = engine::FindObjectOfType<FullInster_ImageController>();
    EXPECT_FLOAT_EQ(controller->transform().localScale().x, 1.0f);
    // Copied before the click, because installing also closes the scene and the controller goes
    // with it.
    const std::string shown = controller->temp_addpackage;
    EXPECT_NE(std::find(kGames.begin(), kGames.end(), shown), kGames.end());
    ASSERT_EQ(engine::UI::Click("InstallButton"), engine::ClickOutcome::Clicked);
    EXPECT_EQ(engine::Application::openedURLs().back(), "market://details?id=" + shown);
    EXPECT_EQ(crossButtons, 1);  // installing is no close: no cross-button event
    engine.step();
    EXPECT_EQ(engine::FindObjectOfType<FullInster_ImageController>(), nullptr);
    mediation::AdsMainManagerController::crossbtn.Unsubscribe(token);
}

// No saver is started, so addresses are listed but nothing is stored. The scene must then leave
// the picture hidden and HomeadIsShowing false, while its close button still unloads it, so the
// player is not stuck behind an empty screen.
TEST_F(FullScreenTest, pictureSceneBeforeAnyPictureIsStored_showsNothingButCloses) {
    content::InstallBuildList();
    engine::SceneManager::LoadScene(3, engine::LoadSceneMode::Additive);
    engine.step(3);
    EXPECT_FALSE(FullInster_ImageController::HomeadIsShowing);
    EXPECT_FALSE(engine::UI::IsVisible("FullInsterPicture"));
    ASSERT_EQ(engine::UI::Click("CloseButton"), engine::ClickOutcome::Clicked);
    engine.step();
    EXPECT_EQ(engine::FindObjectOfType<FullInster_ImageController>(), nullptr);
}

// The house GIF interstitial scene over another screen, driven frame by frame: the animation plays
// on its view, a tap opens the game's store page, the close button unloads the scene; with GIF
// house ads off the switching mini icon takes the GIF's place.
#include <gtest/gtest.h>

#include "adsdk/CorvixAds.h"
#include "content/BuildList.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/Application.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UI.h"
#include "houseads/MUni_Gif.h"
#include "houseads/MyGifHandler.h"
#include "mediation/AdsMainManagerController.h"
#include "tests/houseads/HouseAdServer.h"

using ZelAdSdk::CorvixAds;

namespace {

// Drives the additive scene with build index 2 against pictures from a loopback server, once with
// a GIF address and once with none. The constructor prepares what both cases share: the build list
// that the scene index refers to, the back-fill switch and two icon addresses. A test sets
// arlistgif itself, because that list decides whether the scene shows the GIF or the mini icon.
// Loading and unloading are followed through sceneLoaded, which searches the loaded scenes for
// that index.
struct HouseGifSceneTest : ::testing::Test {
    engine::testing::TestEngine engine;
    engine::testing::TestHttpServer server;
    HouseGifSceneTest() {
        housetest::ServeShipped(server);
        server.Start();
        content::InstallBuildList();
        CorvixAds::isBackFilledEnabled = true;
        CorvixAds::arlist = {server.url("/icons/com.ringside.sumoclash.png"),
                             server.url("/icons/com.ringside.tagteam.png")};
    }
    bool sceneLoaded() {
        for (const auto& s : engine::SceneManager::loadedScenes())
            if (s.buildIndex == 2) return true;
        return false;
    }
};

}  // namespace

TEST_F(HouseGifSceneTest, gifPlaysOnItsView_tapOpensTheStore_closeUnloads) {
    CorvixAds::arlistgif = {server.url("/gif/com.ringside.ninjaduel.gif")};
    auto* loaders = engine::GameObject::Create("HouseAdLoaders");
    auto* handler = loaders->AddComponent<houseads::MyGifHandler>();
    // The GIF has to be in the cache before the scene opens, since the checks on the view come
    // just one frame after the load.
    ASSERT_TRUE(housetest::StepUntil(engine, [&] { return !handler->IsEmpty(); }));

    engine::SceneManager::LoadScene(2, engine::LoadSceneMode::Additive);
    engine.step();
    ASSERT_TRUE(sceneLoaded());
    auto* view = engine::UI::Find("HouseGifView")->GetComponent<services::GifView>();
    ASSERT_TRUE(view->shown());
    EXPECT_EQ(view->shown()->Name, "com.ringside.ninjaduel");
    EXPECT_FALSE(engine::UI::IsVisible("HouseGifIconMask"));
    auto* raw = view->GetComponent<engine::RawImage>();
    // Textures are told apart by address, so a frame that stays up for several steps counts once.
    // Exactly 13 entries also means that no empty or extra texture was on the view in any of the
    // steps.
    std::set<const engine::Texture2D*> shownFrames;
    for (int i = 0; i < 90; ++i) {  // 1.5 s: the 13 frames of 0.1 s and 0.08 s each have come up
        engine.step();
        shownFrames.insert(raw->texture.get());
    }
    EXPECT_EQ(shownFrames.size(), 13u);
    ASSERT_EQ(engine::UI::Click("HouseGifView"), engine::ClickOutcome::Clicked);
    EXPECT_EQ(engine::Application::openedURLs().back(), "market://details?id=com.ringside.ninjaduel");
    int crossButtons = 0;
    // The event is static while the handler captures a local counter by reference, so the
    // subscription is removed before that counter goes out of scope.
    const auto token = mediation::AdsMainManagerController::crossbtn.Subscribe(
        [&](const void*, const mediation::EventArgs&) { ++crossButtons; });
    ASSERT_EQ(engine::UI::Click("GifCloseButton"), engine::ClickOutcome::Clicked);
    EXPECT_EQ(crossButtons, 1);
    mediation::AdsMainManagerController::crossbtn.Unsubscribe(token);
    // The button's event has already been counted without a step; the unloading is looked for
    // after one more frame.
    engine.step();
    EXPECT_FALSE(sceneLoaded());
    EXPECT_TRUE(handler->gameObject().activeInHierarchy());  // the loader outlives the scene
}

TEST_F(HouseGifSceneTest, gifHouseAdsOff_theMiniIconTakesTheGifsPlace) {
    // The list is static and may still hold another test's address, so it is emptied explicitly to
    // turn the GIF off.
    CorvixAds::arlistgif.clear();
    engine::SceneManager::LoadScene(2, engine::LoadSceneMode::Additive);
    // The icon comes from the server, so it can take many frames to show. The lookup may also find
    // nothing at first, hence the null check before asking for visibility.
    ASSERT_TRUE(housetest::StepUntil(engine, [] {
        auto* icon = engine::UI::Find("HouseGifIcon");
        return icon && engine::UI::IsVisible(icon);
    }));
    EXPECT_FALSE(engine::UI::Find("HouseGif")->activeSelf());
    EXPECT_TRUE(engine::UI::IsVisible("GifCloseButton"));
}

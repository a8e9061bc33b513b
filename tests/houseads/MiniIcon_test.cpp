// The mini ad icon: set-up over the first two GUI events, the choice of the next game, the slide
// on real time while the game is paused, and a next icon that fails to download.
#include <gtest/gtest.h>

#include "adsdk/CorvixAds.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIRect.h"
#include "houseads/MiniADdIcon_script.h"
#include "tests/houseads/HouseAdServer.h"

using houseads::MiniADdIcon_script;
using ZelAdSdk::CorvixAds;

namespace {

// Each name serves three ways: as the stem of the shipped PNG, as the last part of the served
// address, and as the package in the expected market link.
const std::string kKick = "com.ringside.kickboxer";
const std::string kRobot = "com.ringside.robotarena";

// Frames last 0.05 s of virtual time, so the times in the tests below are multiples of that step.
struct MiniIconFixture : ::testing::Test {
    engine::testing::TestEngine engine{0.05};
    engine::testing::TestHttpServer server;

    MiniIconFixture() {
        housetest::ServeShipped(server);
        server.Start();
        CorvixAds::isBackFilledEnabled = true;
        // A fixed seed repeats the same random picks on each run, so a test that depends on them
        // cannot pass one time and fail the next.
        engine::Random::InitState(7);
    }
    std::string iconUrl(const std::string& name) { return server.url("/icons/" + name + ".png"); }
    // Puts a shipped picture where the icon keeps its downloads, under the same file name.
    // copy_file throws when the target exists, so a test may store a name only once.
    void store(const std::string& name) {
        std::filesystem::copy_file(housetest::ServerDir() / "icons" / (name + ".png"),
                                   engine.persistentDir() / (name + ".png"));
    }
    // A 100 x 100 icon under a mask, with a child one icon-width to its right.
    MiniADdIcon_script* makeIcon(bool switching) {
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::UIRect>()->SetStretched();
        auto* mask = engine::GameObject::Create("IconMask", canvas);
        mask->AddComponent<engine::UIRect>()->SetAnchored({0.5f, 0.5f}, {100, 100});
        mask->AddComponent<engine::RectMask>();
        auto* go = engine::GameObject::Create("MiniIcon", mask);
        go->AddComponent<engine::UIRect>()->SetAnchored({0.5f, 0.5f}, {100, 100});
        go->AddComponent<engine::Image>();
        // The child sits 100 units to the right, just outside the mask. When the icon slides to x
        // = -100, the child reaches 100 - 100 = 0 and fills the mask.
        if (switching) {
            auto* next = engine::GameObject::Create("NextIcon", go);
            next->AddComponent<engine::UIRect>()->SetAnchored({0.5f, 0.5f}, {100, 100}, {100, 0});
            next->AddComponent<engine::Image>()->SetEnabled(false);
        }
        engine::ConstructionScope scope;
        auto* icon = go->AddComponent<MiniADdIcon_script>();
        icon->switchadicon = switching;
        return icon;
    }
};

}  // namespace

TEST_F(MiniIconFixture, firstTwoGuiEvents_pickThenSetUpFromStorageWithoutRequest) {
    store(kKick);
    CorvixAds::arlist = {iconUrl(kKick)};
    auto* icon = makeIcon(false);
    auto* image = icon->GetComponent<engine::Image>();
    engine.step();  // Start, then the first GUI event picks
    EXPECT_EQ(icon->tempurl, iconUrl(kKick));
    EXPECT_FALSE(icon->checkurl);
    EXPECT_FALSE(image->enabled());
    housetest::Step(engine);  // the second sets it up
    EXPECT_TRUE(icon->checkurl);
    EXPECT_EQ(icon->tempaddpackage, kKick);
    EXPECT_EQ(icon->miniicon_url, "market://details?id=" + kKick);
    // The picture is decoded off the main thread. The previous Step waited for that after its
    // frame, so the set-up can finish in this one.
    housetest::Step(engine);
    EXPECT_TRUE(image->enabled());
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->texture->width(), 128);
    EXPECT_FLOAT_EQ(image->sprite->pixelsPerUnit, 128.0f);
    // No hit on the server proves that the picture came from the stored file.
    EXPECT_EQ(server.hits("/icons/" + kKick + ".png"), 0);
    icon->OnMiniaddicon();
    EXPECT_EQ(engine::Application::openedURLs().back(), "market://details?id=" + kKick);
}

TEST_F(MiniIconFixture, downloadedIcon_isStoredAndShown_failedOneHidesTheIcon) {
    CorvixAds::arlist = {iconUrl(kRobot)};
    auto* icon = makeIcon(false);
    ASSERT_TRUE(housetest::StepUntil(engine, [&] { return icon->GetComponent<engine::Image>()->sprite != nullptr; }));
    // The stored file equals the served bytes, so the download is kept as it came and not encoded
    // again.
    EXPECT_EQ(housetest::ReadFile(engine.persistentDir() / (kRobot + ".png")),
              housetest::ReadFile(housetest::ServerDir() / "icons" / (kRobot + ".png")));

    CorvixAds::arlist = {server.url("/icons/com.ringside.gone.png")};
    auto* missing = makeIcon(false);
    ASSERT_TRUE(housetest::StepUntil(engine, [&] { return !missing->gameObject().activeSelf(); }));
    EXPECT_TRUE(engine::Debug::Contains("this run"));
    // A stored picture is used without a request, so a file left by a failed download would be
    // taken for a good icon later.
    EXPECT_FALSE(std::filesystem::exists(engine.persistentDir() / "com.ringside.gone.png"));
}

TEST_F(MiniIconFixture, nextGame_differsUnlessTwelvePicksHitTheShownOne) {
    store(kKick);
    store(kRobot);
    CorvixAds::arlist = {iconUrl(kKick), iconUrl(kRobot)};
    auto* icon = makeIcon(true);
    engine.step();
    // With two games, a round ends on the shown one only after 13 equal picks in a row, about 1 in
    // 8192 if both are equally likely.
    for (int i = 0; i < 30; ++i) {
        icon->tempaddpackage = kKick;
        icon->isNicon = false;
        icon->ManageswitchController();
        EXPECT_EQ(icon->switchtempaddpackage, kRobot);
        // The count must return to 0 after a choice, or the next call would start with fewer than
        // twelve retries.
        EXPECT_EQ(icon->recursivecalls, 0);
    }
    CorvixAds::arlist = {iconUrl(kKick)};
    icon->tempaddpackage = kKick;
    icon->isNicon = false;
    icon->ManageswitchController();  // only one game: the 13th pick is taken
    EXPECT_EQ(icon->switchtempaddpackage, kKick);
}

TEST_F(MiniIconFixture, slide_followsRealTimeWhileTheGameIsPaused) {
    store(kKick);
    store(kRobot);
    CorvixAds::arlist = {iconUrl(kKick), iconUrl(kRobot)};
    auto* icon = makeIcon(true);
    auto* rect = icon->GetComponent<engine::UIRect>();
    // Scaled time stands still for the whole test. Advance measures unscaled time, so its waits
    // still end.
    engine::Time::timeScale = 0;
    housetest::Step(engine, 2);  // picked and set up at 0.05 s and 0.1 s
    // The first pick is random, so the expected order is derived from it.
    const std::string first = icon->tempaddpackage;
    const std::string second = first == kKick ? kRobot : kKick;
    housetest::Advance(engine, 1.9);  // 2.0 s: the next game is chosen and loaded into the child
    EXPECT_FALSE(icon->isNicon);
    // Choosing the game and having its picture are separate steps: isNicon turns true only once
    // the load has finished, within two more frames.
    housetest::Advance(engine, 0.1);
    EXPECT_TRUE(icon->isNicon);
    EXPECT_EQ(icon->switchtempaddpackage, second);
    EXPECT_FALSE(icon->checktransition);
    housetest::Advance(engine, 2.0);  // 4.0 s: the slide starts; 100 units at 200 a second take 0.5 s
    EXPECT_TRUE(icon->checktransition);
    // Kept before the slide ends, to check that the icon then takes over the very sprite the child
    // was showing.
    const auto nextSprite = icon->switchtempaddsprite;
    // 0.25 s at 200 units a second is 50 units to the left. One frame moves 10 units, hence the
    // tolerance.
    housetest::Advance(engine, 0.25);
    EXPECT_NEAR(rect->localPosition().x, -50.0f, 10.0f);
    // 0.25 + 0.3 = 0.55 s is past the 0.5 s slide. The icon is back at 0 with the new picture,
    // ready to slide again.
    housetest::Advance(engine, 0.3);
    EXPECT_FALSE(icon->checktransition);
    EXPECT_FLOAT_EQ(rect->localPosition().x, 0.0f);
    EXPECT_EQ(icon->tempaddpackage, second);
    EXPECT_EQ(icon->miniicon_url, "market://details?id=" + second);
    EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite, nextSprite);
    // Each game listed once: the next slide is due 2 s later, with the following game loaded.
    housetest::Advance(engine, 1.9);
    EXPECT_FALSE(icon->checktransition);
    housetest::Advance(engine, 0.2);
    EXPECT_TRUE(icon->checktransition);
    EXPECT_EQ(icon->switchtempaddpackage, first);
    // The time scale is static, so it is put back for the tests that follow.
    engine::Time::timeScale = 1;
}

TEST_F(MiniIconFixture, failedNextIconDownload_picksAgainUntilOneLoads) {
    const std::string gone = "com.ringside.gone";
    server.Serve("/icons/" + gone + ".png", "Not Found", 404);
    store(kKick);
    store(kRobot);
    CorvixAds::arlist = {iconUrl(kKick), server.url("/icons/" + gone + ".png"), iconUrl(kRobot)};
    auto* icon = makeIcon(true);
    engine.step(2);
    // Whatever was picked first, kKick now counts as the shown game, which leaves the missing one
    // and kRobot as next candidates.
    icon->tempaddpackage = kKick;
    // Ask for next games until one of them was the missing one and a later pick loaded.
    ASSERT_TRUE(housetest::StepUntil(engine, [&] {
        // Asks again only when a next icon has loaded and the missing one was not yet tried, so no
        // second request starts while one is running. The wait ends once the 404 was hit and a
        // later pick loaded.
        if (icon->isNicon && server.hits("/icons/" + gone + ".png") == 0) {
            icon->isNicon = false;
            icon->tempaddpackage = kKick;
            icon->ManageswitchController();
        }
        return icon->isNicon && server.hits("/icons/" + gone + ".png") > 0;
    }));
    EXPECT_EQ(icon->switchtempaddpackage, kRobot);
    EXPECT_FALSE(std::filesystem::exists(engine.persistentDir() / (gone + ".png")));
}

TEST_F(MiniIconFixture, closeButton_hidesForElevenSecondsOfGameTime) {
    store(kKick);
    CorvixAds::arlist = {iconUrl(kKick)};
    auto* icon = makeIcon(false);
    housetest::Step(engine, 3);
    icon->OnCrossbtn();
    EXPECT_FALSE(icon->gameObject().activeSelf());
    engine::Time::timeScale = 0;
    // 12 s would be enough on real time, but with the scale at 0 none of it counts. The next two
    // waits give 10.9 s and then 11.1 s of game time, either side of the 11 s limit.
    engine.advance(12);
    EXPECT_FALSE(icon->gameObject().activeSelf());
    engine::Time::timeScale = 1;
    engine.advance(10.9);
    EXPECT_FALSE(icon->gameObject().activeSelf());
    engine.advance(0.2);
    EXPECT_TRUE(icon->gameObject().activeSelf());
    housetest::Step(engine, 2);  // a new game is picked and set up
    EXPECT_TRUE(icon->checkurl);
    EXPECT_TRUE(icon->GetComponent<engine::Image>()->enabled());
}

// The screen manager and its fader: showing a screen by name hides the others and fades in over
// 1 s after 0.3 s (on real time, so also while the game is paused), unknown names are logged, and
// the user interface survives scene loads.
#include "kit/UIManager.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"
#include "kit/KitResources.h"
#include "kit/UIFader.h"

namespace {

struct ScreensFixture : ::testing::Test {
    engine::testing::TestEngine te{0.05};  // 20 frames a second keeps the timings easy to read
    kit::UIManager* screens = nullptr;
    engine::GameObject* gameOver = nullptr;
    engine::GameObject* levelComplete = nullptr;

    void SetUp() override {
        engine::GameObject* root = kit::BuildUserInterface();
        screens = root->GetComponent<kit::UIManager>();
        gameOver = engine::GameObject::Create("GameOver", root);
        levelComplete = engine::GameObject::Create("LevelComplete", root);
        screens->AddMenu(gameOver);
        screens->AddMenu(levelComplete);
        te.step();
    }
    kit::UIFader& fader() { return *screens->fader; }
    engine::Image& cover() { return *fader().GetComponent<engine::Image>(); }
};

TEST_F(ScreensFixture, ShowMenu_showsOnlyThatScreen) {
    EXPECT_FALSE(gameOver->activeSelf());
    EXPECT_FALSE(levelComplete->activeSelf());
    screens->ShowMenu("LevelComplete");
    EXPECT_TRUE(levelComplete->activeSelf());
    screens->ShowMenu("GameOver");
    EXPECT_TRUE(gameOver->activeSelf());
    EXPECT_FALSE(levelComplete->activeSelf());
    screens->CloseAllMenus();
    EXPECT_FALSE(gameOver->activeSelf());
}

TEST_F(ScreensFixture, ShowMenu_fadesInOverOneSecondAfterADelay_table) {
    screens->ShowMenu("GameOver");
    struct Sample {
        double at;  // seconds after the call
        float alpha;
    };
    // Black at once, still black through the 0.3 s delay, half way at 0.8 s, clear from 1.3 s.
    const Sample samples[] = {{0.0, 1.0f}, {0.25, 1.0f}, {0.8, 0.5f}, {1.1, 0.2f}, {1.4, 0.0f}};
    double elapsed = 0.0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        if (s.at > elapsed) te.advance(s.at - elapsed);
        elapsed = s.at;
        EXPECT_NEAR(fader().alpha(), s.alpha, 0.06f);
    }
    EXPECT_FALSE(cover().enabled()) << "a clear fader must not catch taps";
    EXPECT_FALSE(fader().isFading());
}

TEST_F(ScreensFixture, FadeOut_coversTheScreenAfterItsDelay_evenWhilePaused) {
    engine::Time::timeScale = 0.0f;
    screens->Fade(kit::UIFadeType::FadeOut, 0.5f, 0.5f);
    te.advance(0.45);
    EXPECT_NEAR(fader().alpha(), 0.0f, 0.01f);
    te.advance(0.3);
    EXPECT_NEAR(fader().alpha(), 0.5f, 0.11f);
    te.advance(0.3);
    EXPECT_FLOAT_EQ(fader().alpha(), 1.0f);
    EXPECT_TRUE(cover().enabled());
    engine::Time::timeScale = 1.0f;
}

TEST_F(ScreensFixture, UnknownName_isLoggedAndChangesNothing) {
    screens->ShowMenu("LevelComplete");
    te.advance(1.5);
    screens->ShowMenu("Victory");
    EXPECT_TRUE(engine::Debug::Contains("no menu found with name: Victory"));
    EXPECT_TRUE(levelComplete->activeSelf());
    EXPECT_FLOAT_EQ(fader().alpha(), 0.0f);
}

TEST(UIManager, SurvivesSceneLoads) {
    engine::testing::TestEngine te;
    engine::SceneManager::SetBuildList({{"First", [] {}}, {"Second", [] {}}});
    te.loadScene("First");
    engine::Ref<engine::GameObject> ui = kit::BuildUserInterface();
    engine::Ref<engine::GameObject> sceneObject = engine::GameObject::Create("Prop");
    te.step();
    te.loadScene("Second");
    te.step();
    EXPECT_FALSE(sceneObject);
    ASSERT_TRUE(ui);
    EXPECT_NE(ui->GetComponent<kit::UIManager>(), nullptr);
}

}  // namespace

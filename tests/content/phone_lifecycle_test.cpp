// What a phone does to a running fight: its GL context lost (the next frame must be the same
// picture, every texture, buffer and shader made again) and the app sent to the background and
// brought back (the fight, the clock and the sound stop; nothing jumps on return).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <tuple>

#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/platform/StoredFile.h"
#include "engine/sdl/WindowSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/testing/TestWindowScale.h"
#include "game/FightAdCalls.h"
#include "game/TimeController.h"
#include "game/enemyDisableAccess_myown.h"
#include "tests/support/GameWindow.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct FightWindow : ::testing::Test {
    engine::testing::TestEngine te;
    engine::sdl::WindowSystem* window = nullptr;

    void SetUp() override {
        ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen");
        ASSERT_TRUE(testsupport::AddGameSystemsWithWindow(te.engine(), window)) << (window ? window->error() : "");
        content::InstallBuildList();
        te.loadScene("Game_myown");
        te.advance(3.0);  // fighters in, HUD up, portraits and labels drawn
    }

    // The current state drawn once more, without running a frame.
    std::shared_ptr<engine::Texture2D> draw(const std::string& keepAs) {
        window->CaptureNextFrame();
        window->Render();
        auto frame = window->capturedFrame();
        if (const char* dir = std::getenv("RINGSIDE_KEEP_SCREENSHOTS"); frame && dir && *dir)
            engine::WriteFileAtomically(std::filesystem::path(dir) / (keepAs + ".png"), frame->EncodeToPNG());
        return frame;
    }
};

int differingPixels(const engine::Texture2D& a, const engine::Texture2D& b) {
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.GetPixels32().size(); ++i) n += a.GetPixels32()[i] == b.GetPixels32()[i] ? 0 : 1;
    return n;
}

int distinctColours(const engine::Texture2D& f) {
    std::set<std::tuple<int, int, int>> seen;
    for (const auto& p : f.GetPixels32()) seen.insert({p.r, p.g, p.b});
    return static_cast<int>(seen.size());
}

}  // namespace

TEST_F(FightWindow, Context_lostInTheMiddleOfAFight_theNextFrameIsTheSamePicture) {
    auto before = draw("context_before");
    ASSERT_TRUE(before);
    ASSERT_GT(distinctColours(*before), 200) << "a fight frame, not a cleared window";
    ASSERT_TRUE(window->RecreateContext()) << window->error();
    EXPECT_EQ(window->contextsMade(), 2);
    auto after = draw("context_after");
    ASSERT_TRUE(after);
    EXPECT_EQ(differingPixels(*before, *after), 0);
    // And it goes on drawing: a frame run after the loss shows the fight moving on.
    te.advance(0.5);
    auto later = draw("context_later");
    EXPECT_GT(differingPixels(*after, *later), 0);
}

TEST_F(FightWindow, Background_platformEvents_pauseTheFight_andTheReturnMakesTheContextAgain) {
    engine::sdl::SendBackgroundEvents(true);
    te.step();
    ASSERT_TRUE(te.engine().inBackground());
    for (int i = 0; i < 120; ++i) te.engine().RunFrame(kFrame);
    engine::sdl::SendBackgroundEvents(false);
    te.step();
    EXPECT_FALSE(te.engine().inBackground());
    EXPECT_EQ(window->contextsMade(), 2);
    EXPECT_TRUE(game::TimeController::isGamePaused);
    auto frame = draw("background_return");
    ASSERT_TRUE(frame);
    EXPECT_GT(distinctColours(*frame), 50) << "the paused fight is drawn in the new context";
}

namespace {

// Counts a real-time wait of two seconds, to see whether the background counts towards it.
class RealtimeWaiter : public engine::MonoBehaviour {
public:
    bool done = false;
    void Start() override { StartCoroutine(wait(), "wait"); }

private:
    engine::Routine wait() {
        co_await engine::WaitForSecondsRealtime{2.0f};
        done = true;
    }
};

}  // namespace

TEST(Background, inTheMiddleOfARound_stopsTheFightClockAndSound_andNothingJumpsOnReturn) {
    engine::testing::TestEngine te;
    content::GameSystemsSetup setup;
    setup.audio = engine::AudioOutput::Device;  // the dummy driver: a device that can be paused
    ASSERT_TRUE(content::AddGameSystems(te.engine(), setup));
    content::InstallBuildList();
    te.loadScene("Game_myown");
    te.advance(5.0);
    auto* clock = engine::FindObjectOfType<game::TimeController>();
    auto* audio = te.engine().GetSystem<engine::AudioSystem>();
    auto* panels = game::enemyDisableAccess_myown::instance.get();
    ASSERT_TRUE(clock && audio && panels && panels->pausePanel);
    ASSERT_FALSE(game::TimeController::isGamePaused);
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<RealtimeWaiter>();
    te.step();
    game::FightAdCalls::ClearCalls();

    const double unscaledBefore = engine::Time::unscaledTimeD;
    const auto framesBefore = engine::Time::frameCount;
    te.engine().EnterBackground();
    EXPECT_TRUE(audio->paused());
    EXPECT_TRUE(game::TimeController::isGamePaused);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    const float roundClock = clock->timeToCompleteLevel;
    // Ten seconds away, as the frames of a loop that kept polling would report them.
    for (int i = 0; i < 600; ++i) te.engine().RunFrame(kFrame);
    EXPECT_EQ(engine::Time::unscaledTimeD, unscaledBefore);
    EXPECT_EQ(engine::Time::frameCount, framesBefore);
    EXPECT_NEAR(te.engine().backgroundSeconds(), 10.0, 1e-6);

    te.engine().EnterForeground();
    te.engine().RunFrame(10.0);  // a wall clock reports the whole gap on the first frame back
    EXPECT_NEAR(engine::Time::unscaledTimeD - unscaledBefore, kFrame, 1e-9) << "the clock was re-based";
    EXPECT_FALSE(waiter->done) << "the background counted towards a real-time wait";
    EXPECT_FALSE(audio->paused());
    EXPECT_EQ(clock->timeToCompleteLevel, roundClock);
    EXPECT_TRUE(panels->pausePanel->activeInHierarchy()) << "the pause panel shows on return";
    EXPECT_EQ(game::FightAdCalls::countOf("showAd selection"), 0) << "no pause-button ad request";
    te.advance(2.1);
    EXPECT_TRUE(waiter->done) << "real time counts again once back";
}

// The GIF view: frame timing on real time, looping, aspect, and the tap.
#include "services/GifView.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIRect.h"

namespace {

// Three blank 40x10 pictures shown for 0.1, 0.3 and 0.2 s, so one round takes 0.6 s. The name is
// also the package id that the tap test expects in the store address.
std::shared_ptr<services::GifAnimation> threeFrames() {
    auto a = std::make_shared<services::GifAnimation>();
    a->Name = "com.ringside.kickboxer";
    for (float delay : {0.1f, 0.3f, 0.2f}) a->MyGif.push_back({std::make_shared<engine::Texture2D>(40, 10), delay});
    a->LoopCount = 3;
    a->Width = 40;
    a->Height = 10;
    return a;
}

// A canvas with one GIF view in a 200x200 box. The engine is declared first, so it exists before
// the constructor body creates objects in it and goes only after the pointers to them.
struct ViewFixture {
    engine::testing::TestEngine engine{0.05};
    services::GifView* view = nullptr;
    engine::UIRect* rect = nullptr;
    ViewFixture() {
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::UIRect>()->SetStretched();
        auto* go = engine::GameObject::Create("Gif", canvas);
        rect = go->AddComponent<engine::UIRect>();
        rect->SetAnchored({0.5f, 0.5f}, {200, 200});
        go->AddComponent<engine::RawImage>();
        view = go->AddComponent<services::GifView>();
        engine.step();
    }
};

}  // namespace

TEST(GifView, frames_followTheirOwnTimesOnRealTimeAndLoop) {
    ViewFixture f;
    engine::Time::timeScale = 0;  // a paused game keeps its house ads moving
    auto gif = threeFrames();
    f.view->DisplayMyGif(gif);
    auto* raw = f.view->GetComponent<engine::RawImage>();
    // The first picture is on the image as soon as DisplayMyGif returns, with no engine step in
    // between.
    EXPECT_EQ(raw->texture, gif->MyGif[0].m_texture2d);
    // Frame k starts at the sum of the earlier delays: 0, 0.1, 0.4, then 0.6 = frame 0 again.
    const struct {
        double at;
        int frame;
    } timeline[] = {{0.05, 0}, {0.15, 1}, {0.35, 1}, {0.45, 2}, {0.55, 2}, {0.65, 0}, {0.75, 1}};
    double now = 0;
    for (const auto& t : timeline) {
        SCOPED_TRACE(t.at);
        // The table holds absolute times while advance takes a duration, so the step is the
        // difference: from 0.05 to 0.15 it is 0.1 s.
        f.engine.advance(t.at - now);
        now = t.at;
        EXPECT_EQ(f.view->currentFrame(), t.frame);
        EXPECT_EQ(raw->texture, gif->MyGif[static_cast<std::size_t>(t.frame)].m_texture2d);
    }
    // The time scale is a static, so a value of 0 would outlast this fixture if it were not put
    // back.
    engine::Time::timeScale = 1;
}

// The picture is scaled by the smaller of the two box-to-picture ratios. For 40x10 in 200x200
// these are 5 and 20, so it becomes 200x50.
TEST(GifView, picture_keepsItsAspectInsideTheViewsBox) {
    ViewFixture f;
    f.view->DisplayMyGif(threeFrames());
    EXPECT_FLOAT_EQ(f.rect->size().x, 200);
    EXPECT_FLOAT_EQ(f.rect->size().y, 50);
    auto tall = threeFrames();
    tall->Width = 10;
    tall->Height = 40;
    // 10x40 gives ratios of 20 and 5, hence 50x200. Fitting it to the 200x50 left by the first
    // picture would give 12.5x50 instead.
    f.view->DisplayMyGif(tall);  // fitted to the scene's box again, not to the last picture
    EXPECT_FLOAT_EQ(f.rect->size().x, 50);
    EXPECT_FLOAT_EQ(f.rect->size().y, 200);
}

TEST(GifView, OnClick_opensStorePageOfShownGameOrLogsWhenNone) {
    ViewFixture f;
    f.view->OnClick();
    EXPECT_TRUE(engine::Debug::Contains("No Gif to Click"));
    EXPECT_TRUE(engine::Application::openedURLs().empty());
    f.view->DisplayMyGif(threeFrames());
    f.view->OnClick();
    // The count shows that the first tap opened nothing and the second opened one page; it also
    // guards the index below.
    ASSERT_EQ(engine::Application::openedURLs().size(), 1u);
    EXPECT_EQ(engine::Application::openedURLs()[0], "market://details?id=com.ringside.kickboxer");
}

// The band the screens keep clear for the banners: at the banner edge, a full-width banner's
// height on the current screen, following the screen when it changes size.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/platform/Screen.h"
#include "engine/testing/TestEngine.h"
#include "mediation/AdsUtils.h"

namespace {

TEST(BannerBand, SitsAtTheBannerEdge_asTallAsTheBanner_andFollowsTheScreen) {
    struct Case {
        const char* position;
        int height;
        int top, bottom;
    };
    const Case cases[] = {{"bottom", 720, 0, 50}, {"top", 720, 50, 0}, {"bottom", 1080, 0, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.position) + " " + std::to_string(c.height));
        engine::testing::TestEngine te;
        engine::Screen::width = c.height * 16 / 9;
        engine::Screen::height = 720;
        auto* utils = engine::GameObject::Create("AdsUtils")->AddComponent<mediation::AdsUtils>();
        utils->BannerPosvalue = c.position;
        te.step(1);
        engine::Screen::height = c.height;  // the screen changes after the start
        te.step(1);
        EXPECT_EQ(engine::Screen::bannerBands.top, c.top);
        EXPECT_EQ(engine::Screen::bannerBands.bottom, c.bottom);
        EXPECT_EQ(engine::Screen::bannerBands.left + engine::Screen::bannerBands.right, 0);
    }
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
}

}  // namespace

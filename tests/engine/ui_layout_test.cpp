// Layout of screen rectangles under a root canvas scaled to the drawable size: anchors, pivot,
// size delta, anchored position and local scale, at the reference size and at other sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/platform/Screen.h"
#include "engine/testing/TestEngine.h"
#include "tests/engine/ui_screen_builder.h"

using namespace engine;

namespace {

// Checks where rectangles land on screen by setting layout fields, setting the screen size and
// reading screenRect() straight away. No engine step runs in between, so each read must work from
// the current field values and the current Screen size. Layout is in reference units with y up,
// while results are in drawable pixels from the top left. Screen is static and shared by the
// tests, so TearDown puts 1280 x 720 back for whichever test runs next.
struct UILayoutFixture : ::testing::Test {
    engine::testing::TestEngine te;
    void TearDown() override {
        Screen::width = 1280;
        Screen::height = 720;
    }
};

// Compares field by field with a hundredth of a pixel of slack, because scaled positions are float
// results that need not be exact.
void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.width, want.width, 0.01f);
    EXPECT_NEAR(got.height, want.height, 0.01f);
}

TEST_F(UILayoutFixture, ScreenRect_anchorsPivotSizeAndPosition_table) {
    // The anchors pick a span of the parent, sizeDelta is added to that span, and anchoredPosition
    // moves the pivot from the anchor. In the bottom-right case the pivot lies at (1270, 10) with
    // y up, so the left edge is 1270 - 64 = 1206 and the top is 720 - 10 - 32 = 678. In the
    // stretched case the width is 1280 - 20 = 1260. The larger screen multiplies every result by
    // 1.5.
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect at1280x720;  // drawable pixels, top-left origin
        Rect at1920x1080;
    };
    const Case cases[] = {
        {"centred 200x100",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {200, 100},
         {0, 0},
         {540, 310, 200, 100},
         {810, 465, 300, 150}},
        {"top-left corner, pivot top-left, 20 in",
         {0, 1},
         {0, 1},
         {0, 1},
         {100, 50},
         {20, -20},
         {20, 20, 100, 50},
         {30, 30, 150, 75}},
        {"bottom-right corner, pivot bottom-right",
         {1, 0},
         {1, 0},
         {1, 0},
         {64, 32},
         {-10, 10},
         {1206, 678, 64, 32},
         {1809, 1017, 96, 48}},
        {"stretched with 10 inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -20},
         {0, 0},
         {10, 10, 1260, 700},
         {15, 15, 1890, 1050}},
        {"top bar across the width, 80 high",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 80},
         {0, 0},
         {0, 0, 1280, 80},
         {0, 0, 1920, 120}},
        {"moved up by its position (y up)",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 100},
         {0, 100},
         {590, 210, 100, 100},
         {885, 315, 150, 150}},
    };
    GameObject* canvas = uitest::makeCanvas();
    // One box serves all the cases, so the loop must set all five layout fields or a value from
    // the previous case would leak in.
    auto* r = GameObject::Create("Box", canvas)->AddComponent<UIRect>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r->anchorMin = c.anchorMin;
        r->anchorMax = c.anchorMax;
        r->pivot = c.pivot;
        r->sizeDelta = c.sizeDelta;
        r->anchoredPosition = c.anchoredPosition;
        Screen::width = 1280;
        Screen::height = 720;
        expectRect(r->screenRect(), c.at1280x720);
        Screen::width = 1920;
        Screen::height = 1080;
        expectRect(r->screenRect(), c.at1920x1080);
        // The rectangle in reference units does not depend on the screen for a 16:9 screen.
        Vector2 size = r->size();
        // size() stays in reference units, so the wide screen's width is 1.5 times it: 1260 gives
        // 1890 for the stretched case.
        EXPECT_NEAR(size.x * 1.5f, c.at1920x1080.width, 0.01f);
    }
}

TEST_F(UILayoutFixture, CanvasScale_blendsWidthAndHeightOnALogScale_table) {
    // A match of 0 follows the width ratio to 1280, 1 follows the height ratio to 720, and values
    // between blend the logarithms. At 0.5 that is the geometric mean: for 1280 x 960 the ratios 1
    // and 1.333 give about 1.155, where a plain average would give 1.167. For 2400 x 1080 the
    // ratios 1.875 and 1.5 give about 1.677.
    struct Case {
        int w, h;
        float match, scale;
    };
    const Case cases[] = {{1280, 720, 0.5f, 1.0f},
                          {2560, 1440, 0.5f, 2.0f},
                          {1280, 960, 0.0f, 1.0f},
                          {1280, 960, 1.0f, 960.0f / 720.0f},
                          {1280, 960, 0.5f, std::sqrt(960.0f / 720.0f)},
                          {2400, 1080, 0.5f, std::sqrt(2400.0f / 1280.0f * 1.5f)}};
    GameObject* canvasObject = uitest::makeCanvas();
    auto* canvas = canvasObject->GetComponent<Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match));
        Screen::width = c.w;
        Screen::height = c.h;
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        // The canvas itself always covers the drawable area exactly.
        expectRect(canvasObject->GetComponent<UIRect>()->screenRect(),
                   {0, 0, static_cast<float>(c.w), static_cast<float>(c.h)});
    }
}

TEST_F(UILayoutFixture, WiderScreen_keepsCornersAnchoredAndCentreCentred) {
    Screen::width = 2400;  // 20:9 phone
    Screen::height = 1080;
    GameObject* canvas = uitest::makeCanvas();
    // Reading the factor from the canvas keeps this test about anchoring; the blend itself is
    // checked in the table above.
    float s = canvas->GetComponent<Canvas>()->scaleFactor();
    auto* corner = GameObject::Create("Pause", canvas)->AddComponent<UIRect>();
    // With anchors and pivot all in the top-right corner, the right edge sits 10 units in from the
    // screen's edge. The left edge is another 100 units in, which gives 2400 - 110 * s.
    corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
    corner->sizeDelta = {100, 100};
    corner->anchoredPosition = {-10, -10};
    expectRect(corner->screenRect(), {2400 - 110 * s, 10 * s, 100 * s, 100 * s});
    auto* centre = GameObject::Create("Title", canvas)->AddComponent<UIRect>();
    // Only the size is set, so the expected centre at (1200, 540) also fixes the defaults: centred
    // anchors and pivot, and no offset.
    centre->sizeDelta = {400, 100};
    expectRect(centre->screenRect(), {1200 - 200 * s, 540 - 50 * s, 400 * s, 100 * s});
}

TEST_F(UILayoutFixture, Children_followParentRectScaleAndPivot) {
    GameObject* canvas = uitest::makeCanvas();
    GameObject* panel = GameObject::Create("Panel", canvas);
    auto* pr = panel->AddComponent<UIRect>();
    pr->sizeDelta = {400, 200};
    // The scale works around the pivot, so the panel grows equally on both sides and its centre
    // stays at (640, 360).
    panel->transform().SetLocalScale({2, 2, 1});  // 800 x 400 on screen, around its centre
    auto* child = GameObject::Create("Child", panel)->AddComponent<UIRect>();
    child->anchorMin = child->anchorMax = {0, 0};
    child->pivot = {0, 0};
    child->sizeDelta = {50, 25};
    // The parent's scale applies to the offset as well as to the size: 10 units become 20 pixels,
    // and 50 x 25 becomes 100 x 50.
    child->anchoredPosition = {10, 10};
    // Panel bottom-left on screen: (640 - 400, 360 + 200) in top-left pixels; the child sits
    // 20 px right of and 20 px above it, and is 100 x 50.
    expectRect(pr->screenRect(), {240, 160, 800, 400});
    expectRect(child->screenRect(), {260, 560 - 20 - 50, 100, 50});
    // An object without a UIRect fills its parent, so the grandchild lays out against the panel.
    GameObject* group = GameObject::Create("Group", panel);
    auto* inner = GameObject::Create("Inner", group)->AddComponent<UIRect>();
    inner->SetStretched();
    expectRect(inner->screenRect(), {240, 160, 800, 400});
}

TEST_F(UILayoutFixture, SizeAndLocalPosition_setUnderCurrentAnchors) {
    GameObject* canvas = uitest::makeCanvas();
    auto* r = GameObject::Create("Bar", canvas)->AddComponent<UIRect>();
    r->anchorMin = {0.25f, 0.5f};
    r->anchorMax = {0.75f, 0.5f};  // 640 wide from the anchors
    // The anchors already span 640 units, so SetSize must store the difference, 700 - 640 = 60.
    // Vertically the anchors coincide, so the whole height of 30 comes from sizeDelta.
    r->SetSize({700, 30});
    EXPECT_NEAR(r->sizeDelta.x, 60, 1e-3f);
    EXPECT_NEAR(r->rect().width, 700, 1e-3f);
    EXPECT_NEAR(r->rect().height, 30, 1e-3f);
    EXPECT_NEAR(r->rect().x, -350, 1e-3f);  // relative to the centre pivot
    // The position is that of the pivot measured from the canvas centre with y up. The pivot lands
    // at pixel (540, 310), which puts the top-left corner at (190, 295).
    r->SetLocalPosition({-100, 50});
    EXPECT_NEAR(r->localPosition().x, -100, 1e-3f);
    EXPECT_NEAR(r->localPosition().y, 50, 1e-3f);
    expectRect(r->screenRect(), {640 - 100 - 350, 360 - 50 - 15, 700, 30});
    // The last two pairs are insets, left and bottom first, then right and top. The left edge is
    // therefore at 10, the top at 40, and the size is 1280 - 10 - 30 by 720 - 20 - 40.
    r->SetStretched({0, 0}, {1, 1}, {10, 20}, {30, 40});
    expectRect(r->screenRect(), {10, 40, 1280 - 40, 720 - 60});
}

}  // namespace

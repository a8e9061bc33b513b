// The draw list the renderer gets from the UI: hierarchy order within a canvas, canvases by
// sorting order, hidden parts left out, fill amounts cropping rectangle and texture together,
// masks clipping, group fades, and text rasterised without a display.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TextRasterizer.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui_screen_builder.h"

using namespace engine;
using uitest::makeImage;

namespace {

// Builds small canvases in a fresh test engine and compares the commands that
// UISystem::CollectDrawCommands returns for a 1280 x 720 screen. SetUp adds the UISystem before a
// test creates its first canvas. Tests then change a widget and call draw() again, usually with no
// engine step between, so a change has to show in the very next collection. Each draw() starts
// from an empty vector, which means a size or order check covers that one collection. Widgets are
// placed with y up from the parent's lower left corner, while the rectangles in the commands have
// y down from the top of the screen.
struct UIDrawFixture : ::testing::Test {
    engine::testing::TestEngine te;
    UISystem* ui = nullptr;
    void SetUp() override { ui = te.engine().AddSystem<UISystem>(); }
    std::vector<UIDrawCommand> draw() {
        std::vector<UIDrawCommand> out;
        ui->CollectDrawCommands(out, 1280, 720);
        return out;
    }
    // Each image gets a distinct red value so commands can be told apart.
    static Color tag(int i) { return {i / 100.0f, 0, 0, 1}; }
    // Rounds instead of truncating because i / 100.0f is seldom exact: a value that comes back as
    // 6.9999 must still read as tag 7.
    static std::vector<int> tags(const std::vector<UIDrawCommand>& cmds) {
        std::vector<int> out;
        for (auto& c : cmds) out.push_back(static_cast<int>(std::lround(c.color.r * 100)));
        return out;
    }
};

TEST_F(UIDrawFixture, Order_isHierarchyOrderThenCanvasSortingOrder) {
    // The overlay is created first but has the higher sorting order, so creation order and sorting
    // order disagree. Its tag 9 coming last shows that the sorting order decides.
    GameObject* top = uitest::makeCanvas("Overlay", 5);
    GameObject* main = uitest::makeCanvas("Main", 0);
    makeImage(top, "Fader", {640, 360}, {1280, 720}, tag(9));
    Image* panel = makeImage(main, "Panel", {640, 360}, {600, 400}, tag(1));
    makeImage(&panel->gameObject(), "Title", {300, 350}, {200, 40}, tag(2));
    Image* row = makeImage(&panel->gameObject(), "Row", {300, 200}, {500, 60}, tag(3));
    makeImage(&row->gameObject(), "Cell", {50, 30}, {40, 40}, tag(4));
    makeImage(&panel->gameObject(), "Footer", {300, 40}, {500, 40}, tag(5));
    makeImage(main, "Badge", {100, 100}, {50, 50}, tag(6));
    // The walk is depth first, parent before children: Row (3) is followed by its own Cell (4)
    // before the next sibling, Footer (5), and Badge (6) waits until the whole Panel branch is
    // done.
    EXPECT_EQ(tags(draw()), (std::vector<int>{1, 2, 3, 4, 5, 6, 9}));

    // Cell travels with its parent, so 3, 4 moves behind 5 as a pair. Both stay ahead of Badge,
    // which is a sibling of Panel and not of Row.
    row->gameObject().transform().SetAsLastSibling();  // moved after Footer
    EXPECT_EQ(tags(draw()), (std::vector<int>{1, 2, 5, 3, 4, 6, 9}));
}

TEST_F(UIDrawFixture, Hidden_inactiveBranchesGo_disabledGraphicKeepsChildren) {
    GameObject* canvas = uitest::makeCanvas();
    Image* panel = makeImage(canvas, "Panel", {640, 360}, {600, 400}, tag(1));
    makeImage(&panel->gameObject(), "Inside", {300, 200}, {100, 100}, tag(2));
    Image* other = makeImage(canvas, "Other", {100, 100}, {50, 50}, tag(3));
    // Switches off the Image component and leaves its object active, so tag 1 disappears while the
    // child with tag 2 is still drawn.
    panel->SetEnabled(false);
    EXPECT_EQ(tags(draw()), (std::vector<int>{2, 3}));
    other->gameObject().SetActive(false);
    EXPECT_EQ(tags(draw()), (std::vector<int>{2}));
    // Inside is still drawable at this point, so the empty list comes from the disabled Canvas
    // component alone.
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_TRUE(draw().empty());
}

TEST_F(UIDrawFixture, FillAmount_cropsRectAndTexture_table) {
    // Origin 0 fills from the left or the bottom, 1 from the right or the top. Worked example, a
    // quarter from the right: the screen x is 100 + 200 * 0.75 = 250 with width 50, and the
    // sprite's u range of 0.5 is cut the same way, to start at 0.5 * 0.75 = 0.375 with width
    // 0.125. Rows that fill from the bottom keep the larger v, since v runs downwards here like
    // screen y.
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        float amount;
        Rect screen, uv;
    };
    // A 200 x 100 bar at (100, 100) top-left; a sprite covering the left half of a texture.
    const Case cases[] = {
        {"full", FillMethod::Horizontal, 0, 1.0f, {100, 100, 200, 100}, {0, 0, 0.5f, 1}},
        {"from the left", FillMethod::Horizontal, 0, 0.25f, {100, 100, 50, 100}, {0, 0, 0.125f, 1}},
        {"from the right", FillMethod::Horizontal, 1, 0.25f, {250, 100, 50, 100}, {0.375f, 0, 0.125f, 1}},
        {"from the bottom", FillMethod::Vertical, 0, 0.5f, {100, 150, 200, 50}, {0, 0.5f, 0.5f, 0.5f}},
        {"from the top", FillMethod::Vertical, 1, 0.5f, {100, 100, 200, 50}, {0, 0, 0.5f, 0.5f}},
        {"above 1 is full", FillMethod::Horizontal, 0, 1.7f, {100, 100, 200, 100}, {0, 0, 0.5f, 1}},
    };
    GameObject* canvas = uitest::makeCanvas();
    // The centre (200, 570) with y up is 720 - 570 = 150 on screen, so the 100 high bar starts at
    // y 100, as the table expects.
    Image* bar = makeImage(canvas, "Health", {200, 570}, {200, 100});
    auto tex = std::make_shared<Texture2D>(64, 32);
    bar->sprite = Sprite::Create(tex, {0, 0, 32, 32}, {0.5f, 0.5f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        bar->SetFillAmount(c.amount);
        auto cmds = draw();
        ASSERT_EQ(cmds.size(), 1u);
        // The cropped amounts are quarters and halves, which binary floats hold exactly. New rows
        // with amounts such as 0.1 may miss an exact comparison through rounding.
        EXPECT_EQ(cmds[0].screenRect, c.screen);
        EXPECT_EQ(cmds[0].uv, c.uv);
        EXPECT_EQ(cmds[0].texture, tex);
    }
    // A negative amount is clamped to 0, and an empty fill gives no command at all, not one with a
    // zero width.
    bar->SetFillAmount(-0.5f);
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    EXPECT_TRUE(draw().empty());
    // Small steps that overshoot land on exactly 1.
    bar->SetFillAmount(0.0f);
    // The limit of 200 ends the loop even if the amount stops short of 1. A hundred steps of 0.01
    // may add up to slightly less than 1, so one extra step is allowed, and clamping turns its
    // overshoot into exactly 1.
    int steps = 0;
    while (bar->fillAmount() < 1.0f && steps < 200) {
        bar->SetFillAmount(bar->fillAmount() + 0.01f);
        ++steps;
    }
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_LE(steps, 101);
}

TEST_F(UIDrawFixture, MaskClipsChildren_andGroupAlphaMultiplies) {
    GameObject* canvas = uitest::makeCanvas();
    Image* frame = makeImage(canvas, "Frame", {640, 360}, {100, 100}, tag(1));  // (590,310)-(690,410)
    frame->gameObject().AddComponent<RectMask>();
    // The child's centre is 590 + 100 = 690, so it spans x 640 to 740 and the mask's right edge at
    // 690 cuts it in two.
    makeImage(&frame->gameObject(), "Sliding", {100, 50}, {100, 100}, tag(2));  // half outside
    makeImage(&frame->gameObject(), "Gone", {400, 50}, {50, 50}, tag(3));       // fully outside
    auto* group = frame->gameObject().AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    auto cmds = draw();
    ASSERT_EQ(tags(cmds), (std::vector<int>{1, 2}));
    // An all-zero rectangle stands for "no clip" in a command, not for a clip that hides
    // everything.
    EXPECT_EQ(cmds[0].clip, (Rect{0, 0, 0, 0}));  // the mask does not clip itself
    EXPECT_EQ(cmds[1].clip, (Rect{590, 310, 100, 100}));
    // The group sits on Frame itself, so it fades Frame's own image as well as the child: 1 * 0.5
    // for both.
    EXPECT_FLOAT_EQ(cmds[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(cmds[1].color.a, 0.5f);
    // Hits follow the clip: the visible half of the child is hit, the clipped half is not.
    EXPECT_EQ(ui->HitTest({680, 360}).graphic->gameObject().name, "Sliding");
    // x 720 is inside the child's own rectangle, which ends at 740, so it is the mask that turns
    // this hit away.
    EXPECT_EQ(ui->HitTest({720, 360}).graphic, nullptr);
}

TEST_F(UIDrawFixture, Text_rasterisesHeadless_onChangeOnly_alignedInItsRect) {
    GameObject* canvas = uitest::makeCanvas();
    auto* label = uitest::makeRect(canvas, "Clock", {640, 360}, {400, 100})->AddComponent<Text>();
    label->text = "01:05";
    label->fontSize = 40;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = Color::yellow();
    auto cmds = draw();
    ASSERT_EQ(cmds.size(), 1u);
    auto first = cmds[0].texture;
    ASSERT_NE(first, nullptr);
    // The bounds are loose around font size 40 because the exact height depends on the font's
    // metrics.
    EXPECT_GT(first->height(), 30);
    EXPECT_LT(first->height(), 60);
    auto& px = first->GetPixels32();
    // Nearly solid pixels together with fully transparent ones (next check) show that glyphs were
    // drawn, not an empty or a filled block.
    EXPECT_TRUE(std::any_of(px.begin(), px.end(), [](const Color32& c) { return c.a > 200; }));
    EXPECT_TRUE(std::any_of(px.begin(), px.end(), [](const Color32& c) { return c.a == 0; }));
    EXPECT_EQ(cmds[0].color, Color::yellow());
    // Centred in the rect (440,310)-(840,410).
    const Rect& r = cmds[0].screenRect;
    // Texture sizes are whole pixels, so centring an odd size can be half a pixel off; hence the
    // tolerance.
    EXPECT_NEAR(r.x + r.width / 2, 640, 1.0f);
    EXPECT_NEAR(r.y + r.height / 2, 360, 1.0f);

    // Compares pointers, not pixels. Because first shares ownership of the old texture, a newly
    // made one cannot turn up at the same address and pass for it.
    EXPECT_EQ(draw()[0].texture, first);  // unchanged text: the same texture
    label->text = "016:40";
    auto wider = draw()[0].texture;
    EXPECT_NE(wider, first);
    EXPECT_GT(wider->width(), first->width());
    label->text = "";
    EXPECT_TRUE(draw().empty());
}

TEST_F(UIDrawFixture, Text_wrapsAtItsRectWidth) {
    GameObject* canvas = uitest::makeCanvas();
    auto* label = uitest::makeRect(canvas, "Story", {640, 360}, {200, 300})->AddComponent<Text>();
    label->text = "A fight is won by the first side to win two rounds.";
    label->fontSize = 20;
    auto wrapped = draw()[0].texture;
    ASSERT_NE(wrapped, nullptr);
    EXPECT_LE(wrapped->width(), 200);
    // 40 is twice the font size, so a single line of text at size 20 should not reach it.
    EXPECT_GT(wrapped->height(), 40);  // several lines
    // Changing only the wrap mode must rasterise again too, although text and font size stay the
    // same.
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    auto oneLine = draw()[0].texture;
    EXPECT_GT(oneLine->width(), 200);
    EXPECT_LT(oneLine->height(), wrapped->height());
}

// Shrunk to fit: the largest size whose glyphs fit the box, wrapped or on one line; a text that
// already fits keeps its size; one too long for the smallest size is drawn at that size.
TEST_F(UIDrawFixture, Text_bestFit_shrinksUntilTheTextFitsItsBox_table) {
    // box is the label's size in pixels, and fits says whether some size from 40 down to
    // minFontSize is expected to fit inside it.
    struct Case {
        const char* name;
        const char* text;
        HorizontalWrapMode wrap;
        Vector2 box;
        int minFontSize;
        bool fits;
    };
    const Case cases[] = {
        {"one line, too wide", "WITHDRAW CONSENT", HorizontalWrapMode::Overflow, {200, 60}, 10, true},
        {"wrapped, too tall",
         "Ringside is free to play because it shows ads. We ask before personalising them.",
         HorizontalWrapMode::Wrap,
         {300, 60},
         8,
         true},
        {"a word wider than the box", "Unbreakablewordthatiswide", HorizontalWrapMode::Wrap, {150, 200}, 8, true},
        {"already fits", "OK", HorizontalWrapMode::Overflow, {300, 100}, 10, true},
        {"too long for the smallest size", "WITHDRAW CONSENT", HorizontalWrapMode::Overflow, {40, 60}, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* canvas = uitest::makeCanvas();
        auto* label = uitest::makeRect(canvas, "Label", {640, 360}, c.box)->AddComponent<Text>();
        label->text = c.text;
        label->fontSize = 40;
        label->horizontalOverflow = c.wrap;
        // Drawn before bestFit is switched on, to learn the text's natural size at 40. That size
        // later selects which of the three checks applies.
        auto full = draw().back().texture;
        ASSERT_NE(full, nullptr);
        label->bestFit = true;
        label->minFontSize = c.minFontSize;
        auto fitted = draw().back().texture;
        ASSERT_NE(fitted, nullptr);
        const bool inside = fitted->width() <= c.box.x && fitted->height() <= c.box.y;
        EXPECT_EQ(inside, c.fits) << fitted->width() << "x" << fitted->height();
        if (full->width() <= c.box.x && full->height() <= c.box.y) {
            EXPECT_EQ(fitted->height(), full->height()) << "a text that fits keeps its size";
        } else if (c.fits) {
            // Shrunk, yet not to nothing.
            label->bestFit = false;
            // 2 is below the minimum sizes in the table, so a fitted text that is no taller than
            // this has shrunk too far.
            label->fontSize = 2;
            EXPECT_LT(draw().back().texture->height(), fitted->height()) << "not shrunk to nothing";
        } else {
            label->bestFit = false;
            // With fitting off and the size set to the minimum, this is the plain rendering that
            // the fitted one has to match in height.
            label->fontSize = c.minFontSize;
            EXPECT_EQ(draw().back().texture->height(), fitted->height()) << "drawn at the smallest size";
        }
        // Removes this case's canvas and steps the engine so that the next case starts without it;
        // back() would otherwise have to pick among several labels.
        Destroy(canvas);
        te.step();
    }
}

TEST_F(UIDrawFixture, Text_withoutARasteriserHandedIn_drawsNothing_andSaysSoOnce) {
    // The other tests draw text without handing in a rasteriser, so one is already in place when a
    // test body starts. This call takes it away.
    TextRasterizer::Use(nullptr);
    GameObject* canvas = uitest::makeCanvas();
    uitest::makeRect(canvas, "Title", {640, 500}, {400, 100})->AddComponent<Text>()->text = "RINGSIDE";
    auto* score = uitest::makeRect(canvas, "Score", {640, 200}, {400, 100})->AddComponent<Text>();
    score->text = "0";
    EXPECT_TRUE(draw().empty());
    // A changed text asks for rasterising again. With two labels and two draws there are several
    // chances to log, yet the message may appear once.
    score->text = "1";
    EXPECT_TRUE(draw().empty());
    auto texts = Debug::CapturedTexts();
    // std::count matches whole strings, so a change to the message's wording has to be made here
    // as well.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "text: no text rasteriser was handed in; labels are not drawn"),
              1);
}

}  // namespace

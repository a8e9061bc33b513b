// Pointer and touch handling of screens: the top-most raycast target under the point gets the
// press, covered / hidden / locked buttons do not click, colours follow the button's state, and
// sliders, toggles and the on-screen controls react to real pointer events.
#include <gtest/gtest.h>

#include "engine/core/platform/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui_screen_builder.h"

using namespace engine;
using uitest::makeButton;
using uitest::makeImage;

namespace {

// Puts buttons, sliders, toggles and on-screen controls on one canvas and checks how they answer
// pointers. Input goes in by two routes: UI::Click, UI::Invoke and HitTest answer at once, while
// events injected through Input take effect when te.step() runs a frame. After that the tests read
// click counters, tints, values or, for the on-screen controls, the buttons and axes that come
// back out of Input. Positions are written in layout units with y up, so a point has to go through
// screenPoint() before it is injected or hit tested.
struct UIPointerFixture : ::testing::Test {
    engine::testing::TestEngine te;
    UISystem* ui = nullptr;
    GameObject* canvas = nullptr;
    void SetUp() override {
        te.engine().AddSystem<InputSystem>();
        ui = te.engine().AddSystem<UISystem>();
        canvas = uitest::makeCanvas();
    }
    // Reference units equal pixels at 1280 x 720; y up in layout, down on screen.
    static Vector2 screenPoint(Vector2 reference) { return {reference.x, 720 - reference.y}; }
};

// Two overlapping buttons (Front drawn later, so on top), a locked one over a third, a hidden one,
// a see-through overlay and a group that lets pointers through.
struct Screen5 {
    // Click counters, one per button. The buttons are handed their addresses, so the object has to
    // stay in place for as long as its buttons can be clicked.
    int back = 0, front = 0, locked = 0, under = 0, hidden = 0, passThrough = 0;
    Screen5(GameObject* canvas) {
        makeButton(canvas, "Back", {300, 300}, {200, 100}, &back);
        // Front spans x 280 to 480 and Back 200 to 400. Back's centre at 300 is therefore covered,
        // while its strip from 200 to 280 stays free.
        makeButton(canvas, "Front", {380, 300}, {200, 100}, &front);  // overlaps Back's right half
        makeButton(canvas, "Under", {800, 300}, {200, 100}, &under);
        // Locked spans x 750 to 850 in the middle of Under (700 to 900), so Under can be reached
        // at 720 but not at its centre.
        makeButton(canvas, "Locked", {800, 300}, {100, 50}, &locked)->interactable = false;
        makeButton(canvas, "Gone", {300, 500}, {100, 50}, &hidden)->gameObject().SetActive(false);
        makeButton(canvas, "Clickable", {1000, 500}, {100, 100}, &passThrough);
        // The overlay is drawn over all of Clickable, so a click on that button succeeds only if
        // graphics that are not raycast targets are passed over.
        makeImage(canvas, "Glass", {1000, 500}, {300, 300})->raycastTarget = false;
        GameObject* group = &makeImage(canvas, "Ghost", {300, 600}, {100, 100})->gameObject();
        group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    }
};

TEST_F(UIPointerFixture, HitTest_topMostRaycastTargetWins_table) {
    Screen5 s(canvas);
    struct Case {
        Vector2 at;                 // reference units
        const char* expectGraphic;  // "" = nothing
    };
    // x 330 lies in both Back and Front and must go to Front, drawn later; 220 and 470 each lie in
    // one of them. At 800 the locked button still takes the hit, since being locked does not open
    // the way to Under.
    const Case cases[] = {
        {{220, 300}, "Back"},       {{330, 300}, "Front"}, {{470, 300}, "Front"},
        {{800, 300}, "Locked"},     {{720, 300}, "Under"}, {{300, 500}, ""},
        {{1000, 500}, "Clickable"}, {{1120, 500}, ""},  // only the see-through overlay there
        {{300, 600}, ""},                               // a group that lets pointers through
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("at ") + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        UIHit hit = ui->HitTest(screenPoint(c.at));
        // A miss has a null graphic, mapped to the empty string so that hits and misses share one
        // comparison.
        EXPECT_EQ(hit.graphic ? hit.graphic->gameObject().name : "", c.expectGraphic);
    }
}

TEST_F(UIPointerFixture, ClickByName_outcomes_table) {
    Screen5 s(canvas);
    struct Case {
        const char* name;
        ClickOutcome outcome;
    };
    // Back and Under have free edges but covered centres, and both report Covered. Gone is found
    // although inactive, which sets Hidden apart from NotFound. Glass exists and is visible but
    // has nothing that handles a click.
    const Case cases[] = {{"Front", ClickOutcome::Clicked},
                          {"Back", ClickOutcome::Covered},
                          {"Locked", ClickOutcome::NotInteractable},
                          {"Under", ClickOutcome::Covered},
                          {"Gone", ClickOutcome::Hidden},
                          {"Clickable", ClickOutcome::Clicked},
                          {"Nowhere", ClickOutcome::NotFound},
                          {"Glass", ClickOutcome::NoHandler}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the outcomes as text so that a failure prints their names.
        EXPECT_STREQ(UI::ToString(UI::Click(c.name)), UI::ToString(c.outcome));
    }
    EXPECT_EQ(s.front, 1);
    EXPECT_EQ(s.passThrough, 1);
    // Counters only go up, so a sum of zero proves that none of the refused clicks ran a callback.
    EXPECT_EQ(s.back + s.locked + s.under + s.hidden, 0);
    // Invoke skips the hit test but not the interactable switch.
    EXPECT_TRUE(UI::Invoke("Back"));
    // Refused for different reasons: Locked is not interactable, Gone is inactive. Back went
    // through although Front covers its centre.
    EXPECT_FALSE(UI::Invoke("Locked"));
    EXPECT_FALSE(UI::Invoke("Gone"));
    EXPECT_EQ(s.back, 1);
    EXPECT_EQ(s.locked + s.hidden, 0);
}

TEST_F(UIPointerFixture, RealPointer_clicksOnRelease_onlyOverTheSameButton) {
    Screen5 s(canvas);
    // Each point avoids the overlaps: 460 is right of Back's edge at 400, and 720 is left of
    // Locked's edge at 750.
    Vector2 front = screenPoint({460, 300}), under = screenPoint({720, 300}), locked = screenPoint({800, 300});
    Input::InjectPointer(front, true);
    te.step();
    EXPECT_EQ(s.front, 0);  // not on the press
    Input::InjectPointer(front, false);
    te.step();
    EXPECT_EQ(s.front, 1);

    Input::InjectPointer(front, true);  // pressed on Front, released on Under: no click
    te.step();
    Input::InjectPointer(under, false);
    te.step();
    // The 1 is the earlier click on Front. The press and release on different buttons added
    // nothing to either counter.
    EXPECT_EQ(s.front + s.under, 1);

    Input::InjectPointerTap(locked);  // the locked button swallows the tap meant for Under
    // Two steps leave room for both the press and the release of the tap.
    te.step(2);
    EXPECT_EQ(s.locked + s.under, 0);

    // A touch with an id other than 0 has to click just as the mouse does.
    Input::InjectTouch(4, TouchPhase::Began, under);
    te.step();
    Input::InjectTouch(4, TouchPhase::Ended, under);
    te.step();
    EXPECT_EQ(s.under, 1);
}

TEST_F(UIPointerFixture, ButtonTint_followsState_table) {
    int clicks = 0;
    Button* b = makeButton(canvas, "Play", {640, 360}, {200, 100}, &clicks);
    Image* img = b->GetComponent<Image>();
    b->colors.highlightedColor = Color::yellow();
    b->colors.pressedColor = Color::red();
    b->colors.disabledColor = Color::gray();
    Vector2 on = screenPoint({640, 360}), off = screenPoint({100, 100});
    struct Step {
        const char* what;
        std::function<void()> act;
        Color tint;
    };
    // The steps build on each other, so their order matters: the release gives yellow, not white,
    // because the mouse is still over the button, and the lock is tested with the mouse already
    // away.
    const std::vector<Step> steps = {
        {"resting", [] {}, Color::white()},
        {"mouse over", [&] { Input::InjectPointerMove(on); }, Color::yellow()},
        {"pressed", [&] { Input::InjectPointer(on, true); }, Color::red()},
        {"released", [&] { Input::InjectPointer(on, false); }, Color::yellow()},
        {"mouse away", [&] { Input::InjectPointerMove(off); }, Color::white()},
        {"locked", [&] { b->interactable = false; }, Color::gray()},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        te.step();
        // The state colour shows in the image's tint after a single step.
        EXPECT_EQ(img->tint, s.tint);
    }
    // The pressed and released rows together make one full click on the button.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIPointerFixture, GroupNotInteractable_locksButtonsBelow) {
    int clicks = 0;
    GameObject* panel = &makeImage(canvas, "Panel", {640, 360}, {600, 400})->gameObject();
    makeButton(panel, "Ok", {300, 200}, {100, 50}, &clicks);
    auto* group = panel->AddComponent<CanvasGroup>();
    group->interactable = false;
    // The button's own interactable flag is left alone; the group on its parent locks it. No step
    // runs between the change and the click, so the group's flag has to count at once.
    EXPECT_EQ(UI::Click("Ok"), ClickOutcome::NotInteractable);
    group->interactable = true;
    EXPECT_EQ(UI::Click("Ok"), ClickOutcome::Clicked);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIPointerFixture, Slider_pressAndDragSetTheValue_unlessLocked) {
    GameObject* track = &makeImage(canvas, "Volume", {640, 360}, {400, 40})->gameObject();
    auto* slider = track->AddComponent<Slider>();
    GameObject* fill = GameObject::Create("Fill", track);
    auto* fillRect = fill->AddComponent<UIRect>();
    fillRect->SetStretched();
    // The fill lies over the track, so it is taken out of raycasting to let presses land on the
    // track itself.
    fill->AddComponent<Image>()->raycastTarget = false;
    slider->fillRect = fillRect;
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    // The track spans x 440 to 840, so 540 gives (540 - 440) / 400 = 0.25.
    Input::InjectPointer(screenPoint({540, 360}), true);  // a quarter along
    te.step();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    Input::InjectPointerMove(screenPoint({740, 360}));  // dragged to three quarters
    te.step();
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    // The slider shows its value by moving the fill's right anchor, so the anchor equals the
    // value.
    EXPECT_NEAR(fillRect->anchorMax.x, 0.75f, 1e-4f);
    // 940 would give 500 / 400 = 1.25, which is clamped to 1. The release position still counts as
    // part of the drag.
    Input::InjectPointer(screenPoint({940, 360}), false);  // past the end, released
    te.step();
    EXPECT_NEAR(slider->value(), 1.0f, 1e-4f);
    // One notification for each new value: 0.25, 0.75 and 1.
    ASSERT_EQ(changes.size(), 3u);

    slider->SetValue(5.0f);  // clamped, and no change from 1
    EXPECT_EQ(changes.size(), 3u);
    slider->interactable = false;
    // On an unlocked slider this tap would set 0.25.
    Input::InjectPointerTap(screenPoint({540, 360}));
    te.step(2);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(UIPointerFixture, Toggle_clickFlipsAndShowsItsCheck) {
    GameObject* box = &makeImage(canvas, "Sound", {640, 360}, {50, 50})->gameObject();
    Image* check = makeImage(box, "Check", {25, 25}, {30, 30});
    auto* label = uitest::makeRect(box, "Label", {25, 25}, {20, 20})->AddComponent<Text>();
    label->text = "Sound";
    auto* toggle = box->AddComponent<Toggle>();
    toggle->checkGraphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    // Check and Label both cover the centre of the box, yet the click reaches the toggle on their
    // parent.
    EXPECT_EQ(UI::Click("Sound"), ClickOutcome::Clicked);
    // The first click switches it off, so a new toggle starts out on.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    // The check's object is still active; its disabled image is enough to make it Hidden. The
    // refused click must not flip the toggle, which the list of seen values confirms at the end.
    EXPECT_EQ(UI::Click("Check"), ClickOutcome::Hidden);
    EXPECT_EQ(UI::Click("Label"), ClickOutcome::Clicked);  // the label's hit goes up to the toggle
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(UI::IsVisible("Check"));
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(UIPointerFixture, OnScreenControls_twoFingersAtOnce_andHidingReleases) {
    GameObject* stickArea = &makeImage(canvas, "Stick", {200, 200}, {240, 240})->gameObject();
    auto* stick = stickArea->AddComponent<OnScreenStick>();
    // The knob's travel in reference units: a finger 50 units from the centre gives an axis value
    // of 50 / 100 = 0.5.
    stick->movementRange = 100;
    GameObject* punchObject = &makeImage(canvas, "Punch", {1100, 200}, {120, 120})->gameObject();
    auto* punch = punchObject->AddComponent<OnScreenButton>();
    // One control feeds both a named button and a key, so code that reads either of them sees the
    // press.
    punch->buttonName = "Punch";
    punch->key = KeyCode::J;

    // Both fingers go down in the same frame with different ids, and each control has to follow
    // its own finger.
    Input::InjectTouch(0, TouchPhase::Began, screenPoint({200, 200}));
    Input::InjectTouch(1, TouchPhase::Began, screenPoint({1100, 200}));
    te.step();
    EXPECT_TRUE(Input::GetButtonDown("Punch"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::J));
    Input::InjectTouch(0, TouchPhase::Moved, screenPoint({250, 200}));  // half range to the right
    te.step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    // 300 units up is three times the range and also outside the stick's area, which ends at y
    // 320. The finger that started on the stick keeps steering it.
    Input::InjectTouch(0, TouchPhase::Moved, screenPoint({200, 500}));  // far up: clamped to 1
    te.step();
    EXPECT_NEAR(Input::GetAxisRaw("Vertical"), 1.0f, 1e-4f);
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), 0.0f, 1e-4f);
    // The second finger has not moved or lifted, so the stick's drag must not release the button.
    EXPECT_TRUE(Input::GetButton("Punch"));

    Input::InjectTouch(1, TouchPhase::Ended, screenPoint({1100, 200}));
    te.step();
    EXPECT_TRUE(Input::GetButtonUp("Punch"));
    EXPECT_FALSE(Input::GetKey(KeyCode::J));

    stickArea->SetActive(false);  // a pause panel hides the controls mid-drag
    // Read without a step and with finger 0 still down: hiding the stick has to reset the axis
    // immediately, or a character would go on moving behind the panel.
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_EQ(stick->value(), Vector2{});
}

}  // namespace

// The hover hit test walks every screen, so it runs when the pointer moved or the screens
// changed (hierarchy, a watched setting, the drawn layout), and only then; each time it runs, the
// widget under the pointer is the one highlighted.
TEST_F(UIPointerFixture, Hover_isTestedAgainOnlyAfterAPointerMoveOrAScreenChange) {
    Button* b = makeButton(canvas, "Play", {640, 360}, {200, 100}, nullptr);
    Image* img = b->GetComponent<Image>();
    b->colors.highlightedColor = Color::yellow();
    Vector2 on = screenPoint({640, 360});
    Input::InjectPointerMove(on);
    te.step();
    // Later counts are compared with this one, so the test does not depend on how many hover tests
    // the setup took.
    const std::uint64_t first = ui->hoverTests();
    EXPECT_EQ(img->tint, Color::yellow());
    te.step(5);
    EXPECT_EQ(ui->hoverTests(), first);  // nothing moved, nothing changed

    // Five pixels to the side is still on the button, so the tint would not change; the counter is
    // what shows the new test.
    Input::InjectPointerMove(on + Vector2{5, 0});
    te.step();
    EXPECT_EQ(ui->hoverTests(), first + 1);

    struct Change {
        const char* what;
        std::function<void()> act;
        Color tint;  // the button's, once hover was tested again
    };
    // Set by the first change and used by the ones after it, so the changes have to run in the
    // order listed.
    Image* cover = nullptr;
    std::vector<UIDrawCommand> drawn;
    const std::vector<Change> changes = {
        {"a panel opens over the button",
         [&] {
             cover = makeImage(canvas, "Cover", {640, 360}, {400, 300});
         },
         Color::white()},
        {"the panel lets pointers through", [&] { cover->raycastTarget = false; }, Color::yellow()},
        {"the panel catches them again", [&] { cover->raycastTarget = true; }, Color::white()},
        {"the panel slides away (seen in the drawn layout)",
         [&] {
             // The move is noticed through the drawn layout, so commands are collected here,
             // before the step, to bring the layout up to date.
             cover->GetComponent<UIRect>()->anchoredPosition = {100, 600};
             ui->CollectDrawCommands(drawn, Screen::width, Screen::height);
         },
         Color::yellow()},
        {"the screen shrinks under the pointer",
         [&] {
             // The pointer stays at (645, 360), now beyond the right edge of a 640 wide screen, so
             // the button loses its highlight without a pointer move.
             Screen::width = 640;
             Screen::height = 360;
         },
         Color::white()},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = ui->hoverTests();
        c.act();
        te.step();
        // Exactly one more test, even when a change touches several things, such as both the width
        // and the height of the screen.
        EXPECT_EQ(ui->hoverTests(), before + 1);
        EXPECT_EQ(img->tint, c.tint);
        te.step(3);
        // The three idle steps add nothing: a change is used up by the first test after it and
        // does not keep hover testing running.
        EXPECT_EQ(ui->hoverTests(), before + 1);
    }
}

// Keys and pads on a screen of buttons: arrows and the d-pad move the focus by where buttons sit,
// Submit presses the focused one, Cancel the screen's back button, and only the top screen hears.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/ButtonNavigation.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui_screen_builder.h"

namespace {

using engine::Button;
using engine::ButtonNavigation;
using engine::Input;
using engine::KeyCode;

// Drives a screen of buttons by injected keys and pad buttons and checks which one has focus and
// which ones were clicked. The constructor builds five buttons that each count clicks into a
// member, with a ButtonNavigation on their canvas. Tests give a button the focus, inject input and
// step the engine so that InputSystem and UISystem can act on it. Input is static, so it is reset
// before and after each test to keep a held key from reaching the next one.
class ButtonKeys : public ::testing::Test {
protected:
    engine::testing::TestEngine te;
    int left = 0, middle = 0, right = 0, below = 0, back = 0;
    ButtonNavigation* keys = nullptr;
    Button* middleButton = nullptr;

    ButtonKeys() {
        Input::Reset();
        te.engine().AddSystem<engine::InputSystem>();
        te.engine().AddSystem<engine::UISystem>();
        engine::GameObject* canvas = uitest::makeCanvas("Screen");
        uitest::makeButton(canvas, "Left", {340, 400}, {160, 80}, &left);
        middleButton = uitest::makeButton(canvas, "Middle", {640, 400}, {160, 80}, &middle);
        uitest::makeButton(canvas, "Right", {940, 400}, {160, 80}, &right);
        uitest::makeButton(canvas, "Below", {640, 200}, {160, 80}, &below);
        keys = canvas->AddComponent<ButtonNavigation>();
        keys->cancelButton = uitest::makeButton(canvas, "Back", {100, 650}, {120, 60}, &back);
        te.step();
    }
    ~ButtonKeys() override { Input::Reset(); }
    // A tap is a press and a release, so three frames run before the test looks, which lets both
    // finish and keeps successive taps apart.
    void press(KeyCode key) {
        Input::InjectKeyTap(key);
        te.step(3);
    }
};

TEST_F(ButtonKeys, arrowsMoveFocusByPlaceAndSubmitPresses) {
    keys->Focus(middleButton);
    struct Move {
        KeyCode key;
        const char* focused;
    };
    // The second RightArrow finds nothing further right, so the focus stays on Right. A counts as
    // left, like the arrow. The last move leaves the focus on Left, which is why Return then adds
    // to that counter.
    const Move moves[] = {{KeyCode::RightArrow, "Right"}, {KeyCode::RightArrow, "Right"}, {KeyCode::A, "Middle"},
                          {KeyCode::DownArrow, "Below"},  {KeyCode::UpArrow, "Middle"},   {KeyCode::LeftArrow, "Left"}};
    for (const Move& m : moves) {
        press(m.key);
        // Stops the test here on a null focus, because the next line dereferences it.
        ASSERT_NE(keys->focused(), nullptr);
        EXPECT_EQ(keys->focused()->gameObject().name, m.focused);
    }
    press(KeyCode::Return);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(middle + right + below, 0);
    // Escape presses Back although Left still has the focus, since cancelButton is chosen without
    // regard to focus.
    press(KeyCode::Escape);
    EXPECT_EQ(back, 1);
}

TEST_F(ButtonKeys, padDpadAndA_workTheSameWay) {
    keys->Focus(middleButton);
    Input::InjectGamepadConnected(0, true);
    te.step();
    Input::InjectGamepadButton(0, engine::GamepadButton::DPadRight, true);
    te.step(2);
    Input::InjectGamepadButton(0, engine::GamepadButton::DPadRight, false);
    te.step(2);
    EXPECT_EQ(keys->focused()->gameObject().name, "Right");
    // The button is held for two frames, yet right must end at 1: a press counts once, not once
    // per frame held.
    Input::InjectGamepadButton(0, engine::GamepadButton::A, true);
    te.step(2);
    Input::InjectGamepadButton(0, engine::GamepadButton::A, false);
    te.step(2);
    EXPECT_EQ(right, 1);
}

TEST_F(ButtonKeys, dialogOnTop_takesTheKeysUntilItCloses) {
    keys->Focus(middleButton);
    int yes = 0;
    engine::GameObject* dialog = uitest::makeCanvas("Dialog", 10);
    Button* yesButton = uitest::makeButton(dialog, "Yes", {640, 360}, {160, 80}, &yes);
    dialog->AddComponent<ButtonNavigation>()->Focus(yesButton);
    te.step();
    EXPECT_FALSE(keys->IsTopmost());
    press(KeyCode::Return);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(middle, 0);
    // Hiding the dialog hands the keys back. Middle has kept its focus all along, so Return clicks
    // it without a new call to Focus.
    dialog->SetActive(false);
    te.step();
    press(KeyCode::Return);
    EXPECT_EQ(middle, 1);
}

}  // namespace

// The input manager hands movement every frame and combat presses once each to its handlers,
// whichever device they come from (keys, a pad, the on-screen controls), and reports the held
// defend key. Devices are driven through the engine's input injection, as the autopilot does.
#include "kit/InputManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/platform/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "kit/KitResources.h"

namespace {

using engine::Input;
using engine::KeyCode;
using kit::CombatAction;

// Input state is static and outlives the engine, so it is reset on both sides of a test; otherwise
// a key left down would act in the next one. The listeners append whatever arrives, which lets the
// tests count deliveries as well as compare values.
struct InputFixture : ::testing::Test {
    engine::testing::TestEngine te;
    kit::InputManager* input = nullptr;
    std::vector<engine::Vector2> moves;
    std::vector<CombatAction> actions;
    int moveId = 0;
    int combatId = 0;

    void SetUp() override {
        Input::Reset();
        te.engine().AddSystem<engine::InputSystem>();
        te.engine().AddSystem<engine::UISystem>();
        input = engine::GameObject::Create("InputManager")->AddComponent<kit::InputManager>();
        moveId = input->onInputEvent.AddListener([this](engine::Vector2 d) { moves.push_back(d); });
        combatId = input->onCombatInput.AddListener([this](CombatAction a) { actions.push_back(a); });
        te.step();
        // Movement is delivered in each frame, so the start-up frame may already have added an
        // entry. Clearing lets the tests count from zero.
        moves.clear();
    }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputFixture, Movement_isDeliveredEveryFrame_fromKeys) {
    Input::InjectKeyDown(KeyCode::D);
    Input::InjectKeyDown(KeyCode::UpArrow);
    te.step(3);
    ASSERT_EQ(moves.size(), 3u);
    // D gives x = 1 and the up arrow y = 1. The diagonal arrives as (1, 1) and is not scaled to
    // length 1.
    EXPECT_EQ(moves.back(), engine::Vector2(1, 1));
    Input::InjectKeyUp(KeyCode::D);
    Input::InjectKeyUp(KeyCode::UpArrow);
    Input::InjectKeyDown(KeyCode::A);
    te.step();
    EXPECT_EQ(moves.back(), engine::Vector2(-1, 0));
    Input::InjectKeyUp(KeyCode::A);
    te.step();
    EXPECT_EQ(moves.back(), engine::Vector2(0, 0)) << "a zero direction is delivered too";
}

TEST_F(InputFixture, CombatKeys_deliverOneActionPerPress_table) {
    struct Case {
        KeyCode key;
        CombatAction action;
    };
    const Case cases[] = {{KeyCode::J, CombatAction::PUNCH},
                          {KeyCode::K, CombatAction::KICK},
                          {KeyCode::Space, CombatAction::JUMP},
                          {KeyCode::L, CombatAction::DEFEND}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        actions.clear();
        Input::InjectKeyDown(c.key);
        te.step(4);  // held for several frames: still one press
        // The count is checked after the release, so an action sent on letting go would fail too.
        // It also leaves no key down for the next case.
        Input::InjectKeyUp(c.key);
        te.step();
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0], c.action);
    }
}

TEST_F(InputFixture, DefendKey_readsHeldUntilReleased) {
    EXPECT_FALSE(input->isDefendKeyDown());
    Input::InjectKeyDown(KeyCode::L);
    // The defend key has two readings: one DEFEND action per press, as in the table above, and
    // this state, which must still be true in the second frame of holding.
    te.step(2);
    EXPECT_TRUE(input->isDefendKeyDown());
    Input::InjectKeyUp(KeyCode::L);
    te.step();
    EXPECT_FALSE(input->isDefendKeyDown());
}

TEST_F(InputFixture, Gamepad_drivesTheSameHandlers) {
    Input::InjectGamepadConnected(0, true);
    Input::InjectGamepadButton(0, engine::GamepadButton::X, true);
    Input::InjectGamepadAxis(0, engine::GamepadAxis::LeftX, -1.0f);
    te.step();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0], CombatAction::PUNCH);
    // The stick pushed fully left gives the same x as the A key.
    EXPECT_FLOAT_EQ(moves.back().x, -1.0f);
}

TEST_F(InputFixture, PadButtons_deliverTheSameActions_table) {
    struct Case {
        engine::GamepadButton button;
        CombatAction action;
    };
    const Case cases[] = {{engine::GamepadButton::X, CombatAction::PUNCH},
                          {engine::GamepadButton::Y, CombatAction::KICK},
                          {engine::GamepadButton::A, CombatAction::JUMP},
                          {engine::GamepadButton::RightShoulder, CombatAction::DEFEND}};
    Input::InjectGamepadConnected(0, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        actions.clear();
        Input::InjectGamepadButton(0, c.button, true);
        // Two frames of holding and one after the release must still add up to a single action, as
        // with the keys.
        te.step(2);
        Input::InjectGamepadButton(0, c.button, false);
        te.step();
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(actions[0], c.action);
    }
}

// The engine knows no combat buttons of its own: they exist once an InputManager has woken.
TEST(InputManagerBindings, CombatButtons_areBoundByTheKit_notTheEngine) {
    // Does not use the fixture, because its SetUp would already have created an InputManager and
    // bound the buttons.
    engine::testing::TestEngine te;
    te.engine().AddSystem<engine::InputSystem>();
    Input::InjectKeyDown(KeyCode::J);
    te.step();
    EXPECT_FALSE(Input::GetButton(kit::InputManager::kPunchButton));
    engine::GameObject::Create("InputManager")->AddComponent<kit::InputManager>();
    // No frame runs between adding the component and this check, so the binding must happen as it
    // wakes. J is still held from before, and the new button reads it at once.
    EXPECT_TRUE(Input::GetButton(kit::InputManager::kPunchButton));
}

TEST_F(InputFixture, OnScreenButton_ofTheUserInterface_punches) {
    kit::BuildUserInterface();
    // One frame lets the new interface be laid out before the tap looks for its button.
    te.step();
    ASSERT_TRUE(engine::UI::Tap("PunchButton"));
    // Several frames give the tap time to pass through press and release, and would show a
    // repeated action.
    te.step(3);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0], CombatAction::PUNCH);
}

TEST_F(InputFixture, RemovedHandler_hearsNothingMore) {
    // Uses the ids kept by SetUp. Movement would otherwise arrive in both frames, even as zero, so
    // an empty list proves the removal.
    input->onCombatInput.RemoveListener(combatId);
    input->onInputEvent.RemoveListener(moveId);
    Input::InjectKeyDown(KeyCode::J);
    te.step(2);
    EXPECT_TRUE(actions.empty());
    EXPECT_TRUE(moves.empty());
}

}  // namespace

// A bottom banner band moves the pads and the stick up by its height, and back when it goes.
TEST_F(InputFixture, Pads_stayClearOfTheBottomBannerBand) {
    kit::BuildUserInterface();
    te.step();
    // y grows downwards, so the gap is the screen height less the button's lower edge. On a screen
    // 720 high, a button at y = 500 that is 100 high leaves 120, and a band of 90 should make that
    // 210.
    auto padBottom = [] {
        const engine::Rect r = engine::UI::Find("PunchButton")->GetComponent<engine::UIRect>()->screenRect();
        return engine::Screen::height - (r.y + r.height);  // pixels from the screen's bottom edge
    };
    const float without = padBottom();
    engine::Screen::bannerBands.bottom = 90;
    // The layout follows the band on the next frame, so a step is needed before measuring.
    te.step();
    EXPECT_NEAR(padBottom(), without + 90.0f, 1.0f);
    // The bands are static. Setting this one to 0 tests the way back and also leaves no band for
    // later tests.
    engine::Screen::bannerBands.bottom = 0;
    te.step();
    EXPECT_NEAR(padBottom(), without, 1.0f);
}

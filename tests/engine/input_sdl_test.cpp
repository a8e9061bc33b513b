// SDL events through engine::sdl::HandleInputEvent, with a pump that runs where the window
// system would (after the InputSystem opens the frame): pushed keyboard, mouse and finger events,
// and a virtual game controller attached through SDL's joystick API.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/platform/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/sdl/SdlInput.h"
#include "engine/testing/TestEngine.h"
#include "tests/engine/sdl_pump.h"

using namespace engine;
using sdltest::SdlPump;

namespace {

// The engine is a member, so it exists before SetUp starts SDL and is destroyed only after
// TearDown has shut SDL down.
struct SdlInputFixture : ::testing::Test {
    engine::testing::TestEngine te;
    void SetUp() override {
        // The last argument 0 keeps a driver already set in the environment. The call comes before
        // SDL_Init so that the choice is in place when SDL looks for it.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_TRUE(sdl::InitInput());
        te.engine().AddSystem<InputSystem>();
        te.engine().AddSystem<SdlPump>();
    }
    // The input layer closes while SDL is still running, so SDL_Quit has to come last. gtest also
    // runs this when an ASSERT in SetUp failed.
    void TearDown() override {
        sdl::ShutdownInput();
        SDL_Quit();
    }
    // Only queues the event: Input sees nothing until the next te.step() pumps it. The scancode
    // stays zero, so the key code alone must identify the key.
    static void pushKey(SDL_Keycode sym, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlInputFixture, KeyEvents_mapToKeyCodes_table) {
    struct Case {
        SDL_Keycode sym;
        KeyCode key;
    };
    // SDLK_AC_BACK is the Android back button, which game code is to read as Escape.
    const Case cases[] = {{SDLK_j, KeyCode::J},
                          {SDLK_7, KeyCode::Alpha7},
                          {SDLK_SPACE, KeyCode::Space},
                          {SDLK_RETURN, KeyCode::Return},
                          {SDLK_AC_BACK, KeyCode::Escape},
                          {SDLK_LEFT, KeyCode::LeftArrow},
                          {SDLK_LSHIFT, KeyCode::LeftShift}};
    // Each row presses in one frame and releases in the next, so no key is still held when the
    // next row starts.
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        pushKey(c.sym, true);
        te.step();
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        pushKey(c.sym, false);
        te.step();
        EXPECT_TRUE(Input::GetKeyUp(c.key));
    }
}

TEST_F(SdlInputFixture, KeyRepeat_isNoNewPress) {
    pushKey(SDLK_k, true);
    te.step();
    // The third argument marks this as the system's auto-repeat: the key must stay held without
    // giving a second down edge.
    pushKey(SDLK_k, true, true);
    te.step();
    EXPECT_TRUE(Input::GetKey(KeyCode::K));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::K));
}

TEST_F(SdlInputFixture, FingerEvents_becomeTouchesInDrawablePixels) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 1;
    // A large id, as SDL may report; the touch must still come out with id 0.
    e.tfinger.fingerId = 987654321;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.5f;
    SDL_PushEvent(&e);
    te.step();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.fingerId, 0);  // small ids, not SDL's
    // SDL gives finger positions as shares of the window from 0 to 1, so x = 0.25 lands at a
    // quarter of the screen width in pixels.
    EXPECT_EQ(t.position, (Vector2{0.25f * Screen::width, 0.5f * Screen::height}));
    // The same event is reused, so the lift carries the same finger id and ends the touch begun
    // above.
    e.type = SDL_FINGERUP;
    SDL_PushEvent(&e);
    te.step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlInputFixture, MouseMadeFromATouch_isIgnored) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks the mouse events it makes from touches with this id. Counting them as well would
    // report one finger twice, as a touch and as a mouse press.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
    te.step();
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlInputFixture, VirtualGamepad_hotPlugButtonsDpadAndStick) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
    // The pad has no hats (last argument 0), so its d-pad arrives as buttons.
    int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // This handle is the test's own, needed to set the virtual device's state.
    SDL_Joystick* joy = SDL_JoystickOpen(device);
    ASSERT_NE(joy, nullptr);
    te.step();
    ASSERT_TRUE(Input::IsGamepadConnected(0));
    EXPECT_EQ(Input::gamepadCount(), 1);
    EXPECT_TRUE(Debug::ContainsSubstring("input: game controller 0 connected"));

    // The key list is empty, so only the pad's A button can trigger Jump here.
    Input::SetButtonBinding("Jump", {}, {GamepadButton::A});
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
    te.step();
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::A));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    te.step();
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    // Not stepped on its own: the next step delivers this release together with the d-pad press.
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 0);

    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);  // button 13
    te.step();
    EXPECT_FALSE(Input::GetButton("Jump"));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0);

    // The axis minimum reads as -1 on the pad, and Vertical turns the sign so that up is +1. It
    // gets there in one frame, without the smoothing keys have.
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);  // stick up
    te.step();
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftY), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);

    SDL_JoystickClose(joy);
    SDL_JoystickDetachVirtual(device);
    te.step();
    EXPECT_FALSE(Input::IsGamepadConnected(0));
    // The stick was never centred again, so a zero here shows that unplugging clears the pad's
    // last state.
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

// A controller's name is the device's own text: its log line shows it escaped, on one line.
TEST_F(SdlInputFixture, GamepadName_isLoggedEscaped) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Holds a real newline and a real escape byte. The log check below doubles its backslashes
    // because it looks for them as visible text.
    desc.name = "Pad\nforged: line\x1b[2J";
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    te.step();
    ASSERT_TRUE(Input::IsGamepadConnected(0));
    EXPECT_TRUE(Debug::ContainsSubstring("connected: Pad\\nforged: line\\x1b[2J"));
    // Goes through every captured line, so a raw control byte fails the test even if it was logged
    // by some other message.
    for (const std::string& line : Debug::CapturedTexts())
        EXPECT_EQ(line.find_first_of("\n\x1b"), std::string::npos) << line;
    SDL_JoystickDetachVirtual(device);
    te.step();
}

}  // namespace

/*
 * Translates SDL events into calls on InputDevices: key codes are mapped, positions become
 * drawable pixels, and SDL's controller and finger ids become small slot numbers. The pads and
 * fingers tables hold those slots between events. A controller gets its slot when its device-added
 * event arrives, so InitInput has to run before events are pumped. ShutdownInput closes the
 * controllers and empties both tables.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include <array>

#include "engine/core/Debug.h"
#include "engine/core/platform/LogText.h"
#include "engine/core/platform/Screen.h"
#include "engine/input/InputDevices.h"

namespace engine::sdl {

namespace {
// The position in the array is the gamepad number the engine sees, and a null controller marks a
// free slot. The instance id stays the same for as long as the controller is connected, so later
// events are matched by it.
struct PadSlot {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID instance = -1;
};
std::array<PadSlot, kMaxGamepads> pads;

// SDL finger ids are large and arbitrary; the game sees small ids reused after a lift.
struct FingerSlot {
    // Means something only while used is true, because 0 can be a real finger id.
    SDL_FingerID sdlId = 0;
    bool used = false;
};
// Ten touches are tracked at once; a further finger is ignored for its whole stroke.
std::array<FingerSlot, 10> fingers;

// The three range tests rely on SDL's codes and KeyCode both being consecutive and in the same
// order: SDLK_c is 2 past SDLK_a, so it becomes KeyCode::A + 2. A key without a mapping gives
// None, which HandleInputEvent drops.
KeyCode keyFor(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        // Android's back button arrives as this key because InitInput sets the trap hint.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// Window coordinates to drawable pixels (they differ on high-density displays).
Vector2 toDrawable(Uint32 windowId, int x, int y) {
    // SDL numbers windows from 1, so an id of 0 means the event belongs to no window and the
    // coordinates pass through unscaled.
    if (SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        SDL_GL_GetDrawableSize(w, &dw, &dh);
        // A window 800 wide with a drawable 1600 wide turns x = 100 into 200. The test keeps a
        // zero size out of the division.
        if (ww > 0 && wh > 0 && dw > 0 && dh > 0)
            return {static_cast<float>(x) * dw / ww, static_cast<float>(y) * dh / wh};
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Searches for the finger's existing slot first, then, if create is set, takes the lowest free
// one. Returns -1 when the finger is unknown and may not be added, or when the slots are all
// taken.
int fingerSlot(SDL_FingerID id, bool create) {
    for (size_t i = 0; i < fingers.size(); ++i)
        if (fingers[i].used && fingers[i].sdlId == id) return static_cast<int>(i);
    if (!create) return -1;
    for (size_t i = 0; i < fingers.size(); ++i)
        if (!fingers[i].used) {
            fingers[i] = {id, true};
            return static_cast<int>(i);
        }
    return -1;
}

int padSlotOf(SDL_JoystickID instance) {
    for (size_t i = 0; i < pads.size(); ++i)
        if (pads[i].controller && pads[i].instance == instance) return static_cast<int>(i);
    return -1;
}

void openPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // The device index shifts as devices come and go, whereas button, axis and removal events
    // carry the instance id, so that is what gets stored.
    SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (padSlotOf(instance) >= 0) return;  // already open
    // The lowest free slot is used, so a number given up by one controller goes to the next. With
    // no free slot the controller stays unopened and nothing is reported.
    for (size_t i = 0; i < pads.size(); ++i) {
        if (pads[i].controller) continue;
        SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
        if (!c) {
            Debug::LogWarning(std::string("input: cannot open game controller: ") + SDL_GetError());
            return;
        }
        pads[i] = {c, instance};
        const char* name = SDL_GameControllerName(c);
        InputDevices::GamepadConnected(static_cast<int>(i), true, name ? name : "Game controller");
        // The name is the device's own text.
        Debug::Log("input: game controller " + std::to_string(i) +
                   " connected: " + LogText(name ? name : "unnamed", 100));
        return;
    }
}

void closePad(SDL_JoystickID instance) {
    int slot = padSlotOf(instance);
    if (slot < 0) return;
    SDL_GameControllerClose(pads[static_cast<size_t>(slot)].controller);
    // Emptying the slot makes its number available again and stops late events with this instance
    // id from matching.
    pads[static_cast<size_t>(slot)] = {};
    InputDevices::GamepadConnected(slot, false);
    Debug::Log("input: game controller " + std::to_string(slot) + " disconnected");
}

float axisValue(SDL_GameControllerAxis axis, Sint16 raw) {
    bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // The raw range is uneven, -32768 to 32767, so each side is divided by its own limit and both
    // ends reach exactly -1 and 1.
    float v = raw >= 0 ? raw / 32767.0f : raw / 32768.0f;
    // Triggers rest at 0 and have no negative side, so anything below is cut off.
    return trigger && v < 0 ? 0.0f : v;
}
}  // namespace

// On failure only controllers are missing; key, mouse and touch events are still handled.
bool InitInput() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::LogWarning(std::string("input: no game controller support: ") + SDL_GetError());
        return false;
    }
    return true;
}

void ShutdownInput() {
    for (size_t i = 0; i < pads.size(); ++i) {
        if (!pads[i].controller) continue;
        SDL_GameControllerClose(pads[i].controller);
        pads[i] = {};
        // The engine is told about each open pad, as it would be after an unplug, so none stays
        // marked as connected.
        InputDevices::GamepadConnected(static_cast<int>(i), false);
    }
    fingers = {};
    // InitInput may have failed or never run, and then there is nothing to shut down.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Input events that are deliberately ignored, such as key repeats, also return true. False means
// that the event was not an input event or that others need to see it as well.
bool HandleInputEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return true;  // auto-repeat is not a new press
            KeyCode k = keyFor(e.key.keysym.sym);
            if (k != KeyCode::None) InputDevices::Key(k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // a finger already reported as a touch
            int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                         : e.button.button == SDL_BUTTON_RIGHT  ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
            // Other buttons, such as the side buttons, are swallowed without a report.
            if (button >= 0)
                InputDevices::MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                                          toDrawable(e.button.windowID, e.button.x, e.button.y));
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                InputDevices::MouseMove(toDrawable(e.motion.windowID, e.motion.x, e.motion.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // the mouse reported as a finger
            bool down = e.type == SDL_FINGERDOWN;
            // Only a finger going down may claim a slot. Motion and lift events of a finger that
            // never got one are dropped below.
            int slot = fingerSlot(e.tfinger.fingerId, down);
            if (slot < 0) return true;
            // SDL gives finger positions as fractions of the window, so 0.5 on a screen 1280 wide
            // becomes 640.
            Vector2 pos{e.tfinger.x * static_cast<float>(Screen::width),
                        e.tfinger.y * static_cast<float>(Screen::height)};
            TouchPhase phase = down                     ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            InputDevices::TouchEvent(slot, phase, pos);
            // The slot is freed only after Ended has gone out under its number, so the next finger
            // can take it.
            if (e.type == SDL_FINGERUP) fingers[static_cast<size_t>(slot)] = {};
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device this field is a device index; for a removed one, below, it is
            // the instance id.
            openPad(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            closePad(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            int slot = padSlotOf(e.cbutton.which);
            // The range test guards the cast, since SDL may know more buttons than the engine
            // does. The numbers are passed on unchanged, so both enums must keep the same order,
            // and the same holds for the axes below.
            if (slot >= 0 && e.cbutton.button < kGamepadButtonCount)
                InputDevices::GamepadButtonEvent(slot, static_cast<GamepadButton>(e.cbutton.button),
                                                 e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            int slot = padSlotOf(e.caxis.which);
            if (slot >= 0 && e.caxis.axis < kGamepadAxisCount) {
                auto axis = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
                InputDevices::GamepadAxisEvent(slot, static_cast<GamepadAxis>(e.caxis.axis),
                                               axisValue(axis, e.caxis.value));
            }
            return true;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The release of a held key or button may not reach a window without focus, and
                // the key would then seem held until pressed again.
                InputDevices::ReleaseAll();
                return true;
            }
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            InputDevices::ReleaseAll();
            return false;  // the window system also acts on it
        default:
            return false;
    }
}

}  // namespace engine::sdl

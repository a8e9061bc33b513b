/*
 * Applies device events to the shared input state that Input reads. Each entry point first
 * describes its event to an InputGate and stops if it is not admitted, then checks ranges and
 * updates the state. Buttons change through press, which stamps the edges with the current frame.
 * Touches also drive mouse button 0 through mouseFromTouch and mouseTouchId, which MouseButton,
 * MouseMove and TouchEvent must keep in step.
 */
#include "engine/input/InputDevices.h"

#include <algorithm>

#include "engine/input/detail/InputGate.h"
#include "engine/input/detail/InputState.h"

namespace engine {

namespace {
using detail::ButtonState;
using detail::inputState;

// Only a real change is stamped, so a repeated down report for a held key gives no second Down
// edge.
void press(ButtonState& b, bool down) {
    auto& s = inputState();
    if (down == b.held) return;
    b.held = down;
    (down ? b.downFrame : b.upFrame) = s.frame;
}

bool validPad(int pad) { return pad >= 0 && pad < kMaxGamepads; }

// Records that have already ended are passed over, so a finger id reused while its old record is
// still listed starts a new touch. The pointer is valid only until the touch list changes.
detail::TouchRecord* findTouch(int fingerId) {
    auto& touches = inputState().touches;
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const detail::TouchRecord& t) { return t.fingerId == fingerId && t.endedFrame == 0; });
    return it == touches.end() ? nullptr : &*it;
}
}  // namespace

void InputDevices::Key(KeyCode key, bool down) {
    detail::InputGate gate({InputEvent::Kind::Key, static_cast<int>(key), 0, down, {}, 0.0f, {}});
    if (!gate.admitted()) return;
    int i = static_cast<int>(key);
    if (i <= 0 || i >= kKeyCodeCount) return;
    press(inputState().keys[static_cast<size_t>(i)], down);
}

void InputDevices::MouseButton(int button, bool down, Vector2 position) {
    detail::InputGate gate({InputEvent::Kind::MouseButton, button, 0, down, position, 0.0f, {}});
    if (!gate.admitted()) return;
    auto& s = inputState();
    // Checked before the takeover below, so an unknown button cannot take the pointer from a
    // finger.
    if (button < 0 || button >= static_cast<int>(s.mouseButtons.size())) return;
    // A real mouse takes the pointer back from a finger.
    if (s.mouseFromTouch) {
        s.mouseFromTouch = false;
        s.mouseTouchId = -1;
        // The finger's press is released first, so a mouse press of button 0 that follows is a new
        // Down edge. The finger's touch record lives on but no longer moves the pointer.
        press(s.mouseButtons[0], false);
    }
    s.mousePosition = position;
    s.mouseSeen = true;
    press(s.mouseButtons[static_cast<size_t>(button)], down);
}

void InputDevices::MouseMove(Vector2 position) {
    detail::InputGate gate({InputEvent::Kind::MouseMove, 0, 0, false, position, 0.0f, {}});
    if (!gate.admitted()) return;
    auto& s = inputState();
    // While a finger owns the pointer, mouse moves must not pull the position away from it.
    if (s.mouseFromTouch) return;
    s.mousePosition = position;
    s.mouseSeen = true;
}

void InputDevices::TouchEvent(int fingerId, TouchPhase phase, Vector2 position) {
    detail::InputGate gate({InputEvent::Kind::Touch, fingerId, static_cast<int>(phase), false, position, 0.0f, {}});
    if (!gate.admitted()) return;
    auto& s = inputState();
    detail::TouchRecord* t = findTouch(fingerId);
    if (phase == TouchPhase::Began) {
        if (t) return;  // already down: a repeated report
        detail::TouchRecord fresh;
        fresh.fingerId = fingerId;
        fresh.position = fresh.frameStartPosition = position;
        fresh.beganFrame = s.frame;
        s.touches.push_back(fresh);
        // Only a finger that lands while the pointer is free takes it. A second finger, or one
        // landing during a mouse press, is recorded as a touch alone.
        if (!s.mouseFromTouch && !s.mouseButtons[0].held) {
            s.mouseFromTouch = true;
            s.mouseTouchId = fingerId;
            s.mousePosition = position;
            press(s.mouseButtons[0], true);
        }
        return;
    }
    if (!t) return;  // a finger we never saw land
    t->position = position;
    // Updated before the end is handled, so the release is seen at the place where the finger
    // lifted.
    if (s.mouseFromTouch && s.mouseTouchId == fingerId) s.mousePosition = position;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        bool canceled = phase == TouchPhase::Canceled;
        // A finger that lands and lifts within one frame is only marked here. Its endedFrame stays
        // 0 and mouse button 0 stays held, so the game can see the press before the release.
        if (t->beganFrame == s.frame) {
            t->endPending = true;
            t->pendingCancel = canceled;
            return;
        }
        t->endedFrame = s.frame;
        t->canceled = canceled;
        if (s.mouseFromTouch && s.mouseTouchId == fingerId) {
            press(s.mouseButtons[0], false);
            s.mouseTouchId = -1;  // mouseFromTouch stays for this frame so the release reads as a touch
        }
    }
}

void InputDevices::GamepadConnected(int pad, bool connected, const std::string& name) {
    detail::InputGate gate({InputEvent::Kind::PadConnected, pad, 0, connected, {}, 0.0f, name});
    if (!gate.admitted()) return;
    if (!validPad(pad)) return;
    auto& g = inputState().gamepads[static_cast<size_t>(pad)];
    if (!connected) {
        // Buttons and axes are cleared on unplugging so that a pad plugged into the slot later
        // does not start with the old one's held buttons or tilted sticks.
        for (auto& b : g.buttons) press(b, false);
        g.axes.fill(0.0f);
    }
    g.connected = connected;
    g.name = connected ? name : "";
}

void InputDevices::GamepadButtonEvent(int pad, GamepadButton button, bool down) {
    detail::InputGate gate({InputEvent::Kind::PadButton, pad, static_cast<int>(button), down, {}, 0.0f, {}});
    if (!gate.admitted()) return;
    int i = static_cast<int>(button);
    if (!validPad(pad) || i < 0 || i >= kGamepadButtonCount) return;
    press(inputState().gamepads[static_cast<size_t>(pad)].buttons[static_cast<size_t>(i)], down);
}

void InputDevices::GamepadAxisEvent(int pad, GamepadAxis axis, float value) {
    detail::InputGate gate({InputEvent::Kind::PadAxis, pad, static_cast<int>(axis), false, {}, value, {}});
    if (!gate.admitted()) return;
    int i = static_cast<int>(axis);
    if (!validPad(pad) || i < 0 || i >= kGamepadAxisCount) return;
    // The dead zone is left to the axis readers, so the reading is stored as reported apart from
    // the clamp.
    inputState().gamepads[static_cast<size_t>(pad)].axes[static_cast<size_t>(i)] = std::clamp(value, -1.0f, 1.0f);
}

// Releases go through press, so whatever was held gives an Up stamp in this frame instead of
// silently vanishing.
void InputDevices::ReleaseAll() {
    detail::InputGate gate({InputEvent::Kind::ReleaseAll, 0, 0, false, {}, 0.0f, {}});
    if (!gate.admitted()) return;
    auto& s = inputState();
    for (auto& k : s.keys) press(k, false);
    for (auto& m : s.mouseButtons) press(m, false);
    for (auto& t : s.touches)
        if (t.endedFrame == 0 && !t.endPending) TouchEvent(t.fingerId, TouchPhase::Canceled, t.position);
    for (auto& g : s.gamepads)
        for (auto& b : g.buttons) press(b, false);
    for (auto& [name, b] : s.virtualButtons) press(b, false);
    // A virtual axis keeps its last value until told otherwise, so it has to be zeroed here.
    for (auto& [name, v] : s.virtualAxes) v = 0.0f;
}

}  // namespace engine

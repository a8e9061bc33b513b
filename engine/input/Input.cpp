/*
 * Answers the game's input queries from the one state object behind inputState(), and queues
 * injected events into it. A button query first looks up a ButtonState, null when the index is out
 * of range, and then compares its frame stamps with the current frame number, so edges expire
 * without being cleared. Named axes and buttons merge keys, pads and virtual controls at the time
 * of the call. A withheld frame makes the shared button tests, touches and axes read as idle. The
 * Inject calls change no device state themselves: they store closures that call InputDevices when
 * the queue is run.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/InputDevices.h"
#include "engine/input/detail/InputState.h"

namespace engine {

namespace {
using detail::ButtonState;
using detail::inputState;

// Stick readings inside this radius are noise from a resting stick.
constexpr float kStickDeadZone = 0.19f;
// Units per second a smoothed digital axis moves toward its target.
constexpr float kAxisSensitivity = 3.0f;

// Code 0 is refused along with out-of-range codes. Null is a normal result here: held, wentDown
// and wentUp read it as not pressed.
const ButtonState* keyState(KeyCode key) {
    int i = static_cast<int>(key);
    if (i <= 0 || i >= kKeyCodeCount) return nullptr;
    return &inputState().keys[static_cast<size_t>(i)];
}
const ButtonState* mouseState(int button) {
    auto& m = inputState().mouseButtons;
    if (button < 0 || button >= static_cast<int>(m.size())) return nullptr;
    return &m[static_cast<size_t>(button)];
}
// A slot without a connected pad gives null, so whatever its stored buttons still say reads as not
// pressed.
const ButtonState* padButtonState(GamepadButton button, int pad) {
    int i = static_cast<int>(button);
    if (pad < 0 || pad >= kMaxGamepads || i < 0 || i >= kGamepadButtonCount) return nullptr;
    auto& g = inputState().gamepads[static_cast<size_t>(pad)];
    return g.connected ? &g.buttons[static_cast<size_t>(i)] : nullptr;
}

// 0 means no frame was withheld. The mark is a frame number, so it lapses by itself as soon as the
// frame counter moves on.
bool withheld() { return inputState().withheldFrame != 0 && inputState().withheldFrame == inputState().frame; }

bool held(const ButtonState* b) { return b && b->held && !withheld(); }
// A stamp of 0 means the button has not gone down yet; without that test, untouched buttons would
// report an edge while the frame counter is 0.
bool wentDown(const ButtonState* b) {
    return b && b->downFrame != 0 && b->downFrame == inputState().frame && !withheld();
}
bool wentUp(const ButtonState* b) { return b && b->upFrame != 0 && b->upFrame == inputState().frame && !withheld(); }

float deadZoned(float v) {
    float a = std::fabs(v);
    if (a < kStickDeadZone) return 0.0f;
    return std::copysign((a - kStickDeadZone) / (1.0f - kStickDeadZone), v);
}
// On a tie the first argument wins, so opposite sources of equal strength do not cancel out.
float stronger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

struct AxisSources {
    float digital = 0.0f;  // keys and d-pad: -1, 0 or 1
    float analog = 0.0f;   // sticks and the virtual axis
};

// Keeps the two kinds apart because GetAxis smooths only the digital one. Names other than
// "Horizontal" and "Vertical" get their value from the virtual axis alone.
AxisSources axisSources(const std::string& name) {
    AxisSources out;
    if (withheld()) return out;
    auto& s = inputState();
    auto key = [](KeyCode k) { return held(keyState(k)) ? 1.0f : 0.0f; };
    bool horizontal = name == "Horizontal";
    bool vertical = name == "Vertical";
    // Each side is clamped before subtracting, so two keys for one direction count once:
    // RightArrow, D and A together give 1 - 1 = 0, not 1.
    if (horizontal)
        out.digital = std::clamp(key(KeyCode::RightArrow) + key(KeyCode::D), 0.0f, 1.0f) -
                      std::clamp(key(KeyCode::LeftArrow) + key(KeyCode::A), 0.0f, 1.0f);
    if (vertical)
        out.digital = std::clamp(key(KeyCode::UpArrow) + key(KeyCode::W), 0.0f, 1.0f) -
                      std::clamp(key(KeyCode::DownArrow) + key(KeyCode::S), 0.0f, 1.0f);
    if (horizontal || vertical) {
        for (auto& g : s.gamepads) {
            if (!g.connected) continue;
            // Reads the held flag directly; the withheld and connected checks have already been
            // made above.
            auto b = [&](GamepadButton pb) { return g.buttons[static_cast<size_t>(pb)].held ? 1.0f : 0.0f; };
            float dpad = horizontal ? b(GamepadButton::DPadRight) - b(GamepadButton::DPadLeft)
                                    : b(GamepadButton::DPadUp) - b(GamepadButton::DPadDown);
            out.digital = stronger(out.digital, dpad);
            // Pads report y positive down, so the vertical stick is negated to make up positive,
            // as with the keys.
            float stick = horizontal ? g.axes[static_cast<size_t>(GamepadAxis::LeftX)]
                                     : -g.axes[static_cast<size_t>(GamepadAxis::LeftY)];
            out.analog = stronger(out.analog, deadZoned(stick));
        }
    }
    // The virtual axis gets no dead zone; SetVirtualAxis has already limited it to -1..1.
    if (auto it = s.virtualAxes.find(name); it != s.virtualAxes.end()) out.analog = stronger(out.analog, it->second);
    return out;
}

// Applies the test to each source by itself, on every pad slot, and stops at the first match. With
// two bound keys held, letting go of one makes GetButtonUp true while GetButton stays true.
// Unknown names give false.
template <class Test>
bool anyBoundSource(const std::string& name, Test test) {
    auto& s = inputState();
    if (auto it = s.buttonBindings.find(name); it != s.buttonBindings.end()) {
        for (KeyCode k : it->second.keys)
            if (test(keyState(k))) return true;
        for (int pad = 0; pad < kMaxGamepads; ++pad)
            for (GamepadButton b : it->second.padButtons)
                if (test(padButtonState(b, pad))) return true;
    }
    if (auto it = s.virtualButtons.find(name); it != s.virtualButtons.end()) return test(&it->second);
    return false;
}

void enqueue(std::function<void()> apply, int pollsToWait = 0) {
    inputState().queue.push_back({std::move(apply), pollsToWait});
}
}  // namespace

bool Input::GetKey(KeyCode key) { return held(keyState(key)); }
bool Input::GetKeyDown(KeyCode key) { return wentDown(keyState(key)); }
bool Input::GetKeyUp(KeyCode key) { return wentUp(keyState(key)); }

bool Input::anyKey() {
    auto& k = inputState().keys;
    return std::any_of(k.begin(), k.end(), [](const ButtonState& b) { return held(&b); });
}
bool Input::anyKeyDown() {
    auto& k = inputState().keys;
    return std::any_of(k.begin(), k.end(), [](const ButtonState& b) { return wentDown(&b); });
}

bool Input::GetMouseButton(int button) { return held(mouseState(button)); }
bool Input::GetMouseButtonDown(int button) { return wentDown(mouseState(button)); }
bool Input::GetMouseButtonUp(int button) { return wentUp(mouseState(button)); }
Vector2 Input::mousePosition() { return inputState().mousePosition; }
bool Input::mousePresent() { return inputState().mouseSeen; }
bool Input::mouseFollowsTouch() { return inputState().mouseFromTouch; }

int Input::touchCount() { return withheld() ? 0 : static_cast<int>(inputState().touches.size()); }

// The bound comes from touchCount, so during a withheld frame every index yields a default Touch.
Touch Input::GetTouch(int index) {
    auto& s = inputState();
    Touch out;
    if (index < 0 || index >= touchCount()) return out;
    const detail::TouchRecord& t = s.touches[static_cast<size_t>(index)];
    out.fingerId = t.fingerId;
    out.position = t.position;
    out.deltaPosition = t.position - t.frameStartPosition;
    // Tested first, so a finger that landed and lifted within the same frame reads Began rather
    // than Ended.
    if (t.beganFrame == s.frame) {
        out.phase = TouchPhase::Began;
    } else if (t.endedFrame != 0) {
        out.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    } else {
        out.phase = out.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    return out;
}

float Input::GetAxisRaw(const std::string& name) {
    AxisSources src = axisSources(name);
    return stronger(src.digital, src.analog);
}

float Input::GetAxis(const std::string& name) {
    auto& s = inputState();
    AxisSources src = axisSources(name);
    detail::AxisSmoothing& sm = s.smoothing[name];
    // Only the first call for a name in a frame moves the value; later calls in that frame get the
    // same smoothed result.
    if (sm.frame != s.frame) {
        // Time runs from the last update of this axis: 1/60 second gives a step of 0.05, so a held
        // key takes about 20 such frames to reach 1. The clamp turns a backward clock into no
        // movement, and one second already covers the full range.
        float step = kAxisSensitivity * static_cast<float>(std::clamp(Time::unscaledTimeD - sm.time, 0.0, 1.0));
        float target = src.digital;
        // On a reversal from 0.6 to a target of -1, the value drops to 0 and then steps, ending at
        // -0.05 instead of 0.55.
        if (target != 0.0f && sm.value != 0.0f && (target > 0) != (sm.value > 0)) sm.value = 0.0f;
        // min and max stop the step at the target: 0.98 plus 0.05 becomes 1, not 1.03.
        if (sm.value < target) sm.value = std::min(target, sm.value + step);
        if (sm.value > target) sm.value = std::max(target, sm.value - step);
        sm.frame = s.frame;
        sm.time = Time::unscaledTimeD;
    }
    return stronger(sm.value, src.analog);
}

bool Input::GetButton(const std::string& name) { return anyBoundSource(name, held); }
bool Input::GetButtonDown(const std::string& name) { return anyBoundSource(name, wentDown); }
bool Input::GetButtonUp(const std::string& name) { return anyBoundSource(name, wentUp); }

void Input::SetButtonBinding(const std::string& name, std::vector<KeyCode> keys,
                             std::vector<GamepadButton> padButtons) {
    inputState().buttonBindings[name] = {std::move(keys), std::move(padButtons)};
}

bool Input::IsGamepadConnected(int pad) {
    return pad >= 0 && pad < kMaxGamepads && inputState().gamepads[static_cast<size_t>(pad)].connected;
}
int Input::gamepadCount() {
    auto& g = inputState().gamepads;
    return static_cast<int>(
        std::count_if(g.begin(), g.end(), [](const detail::GamepadState& p) { return p.connected; }));
}
std::string Input::GetGamepadName(int pad) {
    return IsGamepadConnected(pad) ? inputState().gamepads[static_cast<size_t>(pad)].name : "";
}
bool Input::GetGamepadButton(GamepadButton button, int pad) { return held(padButtonState(button, pad)); }
bool Input::GetGamepadButtonDown(GamepadButton button, int pad) { return wentDown(padButtonState(button, pad)); }
bool Input::GetGamepadButtonUp(GamepadButton button, int pad) { return wentUp(padButtonState(button, pad)); }
// Gives the reading as stored, with no dead zone and no flipped y, unlike the named axes.
float Input::GetGamepadAxis(GamepadAxis axis, int pad) {
    int i = static_cast<int>(axis);
    if (withheld() || !IsGamepadConnected(pad) || i < 0 || i >= kGamepadAxisCount) return 0.0f;
    return inputState().gamepads[static_cast<size_t>(pad)].axes[static_cast<size_t>(i)];
}

void Input::SetVirtualAxis(const std::string& name, float value) {
    inputState().virtualAxes[name] = std::clamp(value, -1.0f, 1.0f);
}

void Input::SetVirtualButton(const std::string& name, bool pressed) {
    auto& s = inputState();
    ButtonState& b = s.virtualButtons[name];
    // Repeating the same state must not stamp a new edge; otherwise a control set every frame
    // would report Down for as long as it is held.
    if (b.held == pressed) return;
    b.held = pressed;
    (pressed ? b.downFrame : b.upFrame) = s.frame;
}

void Input::InjectKeyDown(KeyCode key) {
    enqueue([key] { InputDevices::Key(key, true); });
}
void Input::InjectKeyUp(KeyCode key) {
    enqueue([key] { InputDevices::Key(key, false); });
}
void Input::InjectKeyTap(KeyCode key) {
    // Press and release are separate entries, the release waiting one poll more. Applied together,
    // the key would already be up when the game asks GetKey.
    enqueue([key] { InputDevices::Key(key, true); });
    enqueue([key] { InputDevices::Key(key, false); }, 1);
}
void Input::InjectPointer(Vector2 position, bool down) {
    enqueue([position, down] { InputDevices::MouseButton(0, down, position); });
}
void Input::InjectPointerTap(Vector2 position) {
    enqueue([position] { InputDevices::MouseButton(0, true, position); });
    enqueue([position] { InputDevices::MouseButton(0, false, position); }, 1);
}
void Input::InjectPointerMove(Vector2 position) {
    enqueue([position] { InputDevices::MouseMove(position); });
}
void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    enqueue([=] { InputDevices::TouchEvent(fingerId, phase, position); });
}
void Input::InjectGamepadConnected(int pad, bool connected, const std::string& name) {
    // Captures by value, since the closure runs after the caller's name string may be gone.
    enqueue([=] { InputDevices::GamepadConnected(pad, connected, name); });
}
void Input::InjectGamepadButton(int pad, GamepadButton button, bool down) {
    enqueue([=] { InputDevices::GamepadButtonEvent(pad, button, down); });
}
void Input::InjectGamepadAxis(int pad, GamepadAxis axis, float value) {
    enqueue([=] { InputDevices::GamepadAxisEvent(pad, axis, value); });
}
// A tap counts as two until its press has been applied.
int Input::pendingInjectedEvents() { return static_cast<int>(inputState().queue.size()); }

void Input::WithholdFrame() { inputState().withheldFrame = inputState().frame; }
bool Input::frameWithheld() { return withheld(); }
// The same edge test as wentDown, without the withheld check.
bool Input::GetKeyDownPastOverlay(KeyCode key) {
    const ButtonState* b = keyState(key);
    return b && b->downFrame != 0 && b->downFrame == inputState().frame;
}

void Input::Reset() { detail::resetInputState(); }

}  // namespace engine

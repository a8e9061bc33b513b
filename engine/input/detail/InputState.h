// Everything the input layer knows about its devices during a frame, shared by the query side
// (Input), the feed side (InputDevices) and the frame keeper (InputSystem).
// Edges are stamped with the input frame they happened in: a "down" reads true for exactly the
// frame whose number it carries, so no per-frame clearing walk is needed.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine::detail {

struct ButtonState {
    bool held = false;
    std::uint64_t downFrame = 0;  // 0: never
    std::uint64_t upFrame = 0;
};

struct TouchRecord {
    int fingerId = 0;
    Vector2 position;
    Vector2 frameStartPosition;
    std::uint64_t beganFrame = 0;
    std::uint64_t endedFrame = 0;  // 0 while the finger is down
    bool canceled = false;
    // The finger lifted in the frame it landed: it ends in the next frame, so that the Began
    // phase is never skipped.
    bool endPending = false;
    bool pendingCancel = false;
};

struct GamepadState {
    bool connected = false;
    std::string name;
    std::array<ButtonState, kGamepadButtonCount> buttons{};
    std::array<float, kGamepadAxisCount> axes{};
};

struct ButtonBinding {
    std::vector<KeyCode> keys;
    std::vector<GamepadButton> padButtons;
};

struct AxisSmoothing {
    float value = 0.0f;
    std::uint64_t frame = 0;
    double time = 0.0;
};

struct QueuedInput {
    std::function<void()> apply;
    int pollsToWait = 0;
};

struct InputState {
    std::uint64_t frame = 0;
    // The input frame an overlay took whole (Input::WithholdFrame); 0: none.
    std::uint64_t withheldFrame = 0;
    std::array<ButtonState, kKeyCodeCount> keys{};
    std::array<ButtonState, 3> mouseButtons{};
    Vector2 mousePosition;
    bool mouseSeen = false;
    // Mouse button 0 follows the first finger while no real mouse button is held.
    bool mouseFromTouch = false;
    int mouseTouchId = -1;
    std::vector<TouchRecord> touches;
    std::array<GamepadState, kMaxGamepads> gamepads{};
    std::map<std::string, float> virtualAxes;
    std::map<std::string, ButtonState> virtualButtons;
    std::map<std::string, ButtonBinding> buttonBindings;
    std::map<std::string, AxisSmoothing> smoothing;
    std::deque<QueuedInput> queue;
};

InputState& inputState();
// Back to no keys, no pointers, no pads, default button bindings.
void resetInputState();

}  // namespace engine::detail

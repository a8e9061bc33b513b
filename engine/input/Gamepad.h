// Game controller buttons and axes, in the standard controller layout (south face button first,
// d-pad last), so a pad's native numbering maps one to one.
#pragma once

namespace engine {

// clang-format off
enum class GamepadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    Count  // number of buttons, not a button
};
// clang-format on

// Sticks read -1..1 with y positive DOWN (as the pads report it); triggers read 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);
inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);
inline constexpr int kMaxGamepads = 4;

}  // namespace engine

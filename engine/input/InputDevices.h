// The feed side of input: device backends (SDL events, the on-screen controls) report what
// happened and it counts for the current frame at once. Tests and the autopilot use the queued
// Input::Inject* calls instead, which land at the start of the next frame.
#pragma once

#include <string>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

struct InputDevices {
    static void Key(KeyCode key, bool down);
    // Mouse buttons 0 (left), 1 (right), 2 (middle); positions in drawable pixels, top-left origin.
    static void MouseButton(int button, bool down, Vector2 position);
    static void MouseMove(Vector2 position);
    // Began adds a finger, Moved moves it, Ended / Canceled lift it.
    static void TouchEvent(int fingerId, TouchPhase phase, Vector2 position);
    static void GamepadConnected(int pad, bool connected, const std::string& name = "");
    static void GamepadButtonEvent(int pad, GamepadButton button, bool down);
    static void GamepadAxisEvent(int pad, GamepadAxis axis, float value);
    // Lifts every key, button and finger (the window lost focus, the app was paused).
    static void ReleaseAll();
};

}  // namespace engine

// The input stream as it reaches the input state, for recording and replay: every key, mouse,
// touch and game-controller event, from a device back end or injected, in the order it is
// applied, stamped with the input frame it counts for. A replay mutes the devices (and injected
// events) and applies the recorded events in their place, so the game reads the same input frame
// by frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

struct InputEvent {
    enum class Kind { Key, MouseButton, MouseMove, Touch, PadConnected, PadButton, PadAxis, ReleaseAll };
    Kind kind = Kind::Key;
    int code = 0;        // key code, mouse button, finger id or pad slot
    int detail = 0;      // touch phase, pad button or pad axis
    bool down = false;   // pressed / connected
    Vector2 position;    // mouse and touch positions
    float value = 0.0f;  // pad axis value
    std::string name;    // pad name
};

struct InputRecording {
    // Called with every event as it is applied, and the input frame it counts for; null: none.
    static void SetObserver(std::function<void(const InputEvent&, std::uint64_t frame)> observer);
    // While muted, events from devices and from Input::Inject* are dropped.
    static void SetMuted(bool muted);
    static bool muted();
    // Applies a recorded event now, muted or not (the observer sees it too).
    static void Apply(const InputEvent& event);
    // Called by the input step once the frame's queued events are applied, before any system
    // after it reads input (the window's devices, the screens): where a replay applies its events,
    // so taps reach the buttons as the devices' did. Null: none.
    static void SetReplaySource(std::function<void()> source);
    static void RunReplaySource();
    // The number of the input frame under way (advanced by the InputSystem's poll).
    static std::uint64_t frame();
};

}  // namespace engine

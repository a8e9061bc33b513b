// What the game reads from the player's devices this frame: keys, mouse, touches, game
// controllers, named axes and buttons, and the on-screen controls (which feed virtual axes and
// buttons). Key and button "Down"/"Up" edges hold for exactly one frame.
//
// Positions are drawable pixels, origin top-left, y down. Mouse button 0 follows the first finger
// while no real mouse button is held, so "a press of the primary pointer" includes a tap.
//
// Axes "Horizontal" and "Vertical" (right and up positive) combine the arrow keys and WASD, the
// d-pad and left stick of every pad, and the virtual axis of the same name; the strongest source
// wins. GetAxisRaw gives keys as -1/0/1 and analog sources as they are. GetAxis smooths the
// digital sources (keys, d-pad) toward their target at 3 units per second of real time, snapping
// to 0 when the direction reverses; analog sources pass through.
//
// The Inject* calls queue events for the next frame's input step (the headless autopilot and
// tests drive the game this way); they go through the same paths as device events.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Input {
    // Keyboard.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Mouse (button 0 left, 1 right, 2 middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // True once a mouse (or an injected pointer) has reported a position.
    static bool mousePresent();
    // True while mouse button 0 and the position come from a finger rather than a mouse.
    static bool mouseFollowsTouch();

    // Touches, in the order the fingers landed. A finger that lifted reads Ended for one frame.
    static int touchCount();
    static Touch GetTouch(int index);

    // Named axes and buttons.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    // Replaces the keys and pad buttons behind a named button (a game binds its own names at
    // start). Defaults, for the UI: "Submit" Return / A, "Cancel" Escape / B, Back, "Pause"
    // Escape / Start.
    static void SetButtonBinding(const std::string& name, std::vector<KeyCode> keys,
                                 std::vector<GamepadButton> padButtons = {});

    // Game controllers, by slot 0..kMaxGamepads-1 in the order they were plugged in.
    static bool IsGamepadConnected(int pad = 0);
    static int gamepadCount();
    static std::string GetGamepadName(int pad = 0);
    static bool GetGamepadButton(GamepadButton button, int pad = 0);
    static bool GetGamepadButtonDown(GamepadButton button, int pad = 0);
    static bool GetGamepadButtonUp(GamepadButton button, int pad = 0);
    static float GetGamepadAxis(GamepadAxis axis, int pad = 0);

    // Virtual controls (the on-screen stick and buttons). They count at once, so set them
    // during the input step (the UI does) or read them from the next frame on.
    static void SetVirtualAxis(const std::string& name, float value);
    static void SetVirtualButton(const std::string& name, bool pressed);

    // Queued for the next frame's input step.
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    // Down in the next frame, up in the one after.
    static void InjectKeyTap(KeyCode key);
    // Mouse button 0 at a position (a mouse click is down then up in a later frame).
    static void InjectPointer(Vector2 position, bool down);
    // Pressed in the next frame, released in the one after.
    static void InjectPointerTap(Vector2 position);
    static void InjectPointerMove(Vector2 position);
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void InjectGamepadConnected(int pad, bool connected, const std::string& name = "Injected pad");
    static void InjectGamepadButton(int pad, GamepadButton button, bool down);
    static void InjectGamepadAxis(int pad, GamepadAxis axis, float value);
    // Number of queued events not yet applied.
    static int pendingInjectedEvents();

    // An overlay that owns every input (engine::InputCapture) has had this frame's pointer events:
    // for the rest of the frame every query reads as if nothing were pressed or moved.
    static void WithholdFrame();
    static bool frameWithheld();
    // A key going down as the keyboard reports it, withheld or not: for developer tools that
    // work over everything, overlays included.
    static bool GetKeyDownPastOverlay(KeyCode key);

    // Forgets every device state, queued event and binding change.
    static void Reset();
};

}  // namespace engine

// Turns the devices into fighter input: every frame it hands the movement direction to every
// registered movement handler, and each press of punch, kick, jump or defend to every combat
// handler. It reads only the engine's named axes and buttons, so the keyboard (arrows/WASD, J, K,
// Space, L), game pads, the on-screen stick and buttons (OnScreenStick, OnScreenButton) and injected
// events (tests, the headless autopilot) all arrive the same way.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/HandlerList.h"
#include "engine/math/Vector2.h"
#include "kit/CombatAction.h"

namespace kit {

// Which device family the player is expected to use; screens that need a highlighted choice
// (the fighter selection) ask IsKeyboardOrJoypad. Every source is read whatever the setting.
enum class InputType { KEYBOARD, JOYPAD, TOUCHSCREEN };

class InputManager : public engine::Cloneable<InputManager, engine::MonoBehaviour> {
public:
    // Engine names of the axes and buttons read each frame (also what the on-screen controls set).
    static constexpr const char* kHorizontalAxis = "Horizontal";
    static constexpr const char* kVerticalAxis = "Vertical";
    static constexpr const char* kPunchButton = "Punch";
    static constexpr const char* kKickButton = "Kick";
    static constexpr const char* kJumpButton = "Jump";
    static constexpr const char* kDefendButton = "Defend";

    InputType inputType = InputType::KEYBOARD;

    // Movement input, every frame (also when it is zero): x right positive, y up (into the
    // arena) positive, each in -1..1.
    engine::HandlerList<engine::Vector2> onInputEvent;
    // Combat input, once per press, in the order punch, kick, jump, defend when several land in
    // one frame.
    engine::HandlerList<CombatAction> onCombatInput;

    // The defend key (or pad button, or on-screen defend button) is held this frame.
    bool isDefendKeyDown() const;
    bool IsKeyboardOrJoypad() const { return inputType != InputType::TOUCHSCREEN; }

    // Binds the four combat buttons: "Punch" J / pad X, "Kick" K / Y, "Jump" Space / A, "Defend"
    // L / right shoulder (the on-screen buttons set the same names directly). Every InputManager
    // does it when it wakes, since the engine forgets bindings with its input state.
    static void BindButtons();

    // The movement direction this frame, as delivered to the handlers.
    static engine::Vector2 ReadMovement();

    void Awake() override;
    void Update() override;
};

}  // namespace kit

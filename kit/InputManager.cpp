// Reads the engine's named axes and buttons once per frame and hands them to the handlers.
#include "kit/InputManager.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace kit {

using engine::Input;

engine::Vector2 InputManager::ReadMovement() {
    // Each axis is clamped on its own and the pair is not normalised, so a full diagonal arrives
    // as (1, 1), with a length of about 1.41.
    return {std::clamp(Input::GetAxisRaw(kHorizontalAxis), -1.0f, 1.0f),
            std::clamp(Input::GetAxisRaw(kVerticalAxis), -1.0f, 1.0f)};
}

void InputManager::BindButtons() {
    using engine::GamepadButton;
    using engine::KeyCode;
    Input::SetButtonBinding(kPunchButton, {KeyCode::J}, {GamepadButton::X});
    Input::SetButtonBinding(kKickButton, {KeyCode::K}, {GamepadButton::Y});
    Input::SetButtonBinding(kJumpButton, {KeyCode::Space}, {GamepadButton::A});
    Input::SetButtonBinding(kDefendButton, {KeyCode::L}, {GamepadButton::RightShoulder});
}

void InputManager::Awake() { BindButtons(); }

bool InputManager::isDefendKeyDown() const { return Input::GetButton(kDefendButton); }

void InputManager::Update() {
    // Movement goes out before the combat presses, so a combat handler that looks at the direction
    // already has this frame's value.
    onInputEvent.Invoke(ReadMovement());

    static constexpr std::pair<const char*, CombatAction> kCombatButtons[] = {
        {kPunchButton, CombatAction::PUNCH},
        {kKickButton, CombatAction::KICK},
        {kJumpButton, CombatAction::JUMP},
        {kDefendButton, CombatAction::DEFEND},
    };
    // GetButtonDown reports the press and not the hold; a held defend is read through
    // isDefendKeyDown. WEAPONATTACK has no row in the table, so it is never sent from here.
    for (const auto& [button, action] : kCombatButtons)
        if (Input::GetButtonDown(button)) onCombatInput.Invoke(action);
}

}  // namespace kit

// Registration ids are kept so that exactly this component's handlers are removed again.
#include "game/detail/FighterInput.h"

#include "engine/core/Engine.h"
#include "kit/InputManager.h"

namespace game::detail {

namespace {

// The kit cannot name INPUTACTION, so the static_cast in attach() leans on the two enumerations
// keeping equal values.
constexpr bool sameAction(kit::CombatAction kitAction, INPUTACTION gameAction) {
    return static_cast<int>(kitAction) == static_cast<int>(gameAction);
}
// Checked when compiling: renumbering one of these six actions in only one enumeration stops the
// build instead of turning one button into another.
static_assert(sameAction(kit::CombatAction::NONE, INPUTACTION::NONE));
static_assert(sameAction(kit::CombatAction::PUNCH, INPUTACTION::PUNCH));
static_assert(sameAction(kit::CombatAction::KICK, INPUTACTION::KICK));
static_assert(sameAction(kit::CombatAction::JUMP, INPUTACTION::JUMP));
static_assert(sameAction(kit::CombatAction::DEFEND, INPUTACTION::DEFEND));
static_assert(sameAction(kit::CombatAction::WEAPONATTACK, INPUTACTION::WEAPONATTACK));

}  // namespace

kit::InputManager* FighterInput::Find() { return engine::FindObjectOfType<kit::InputManager>(); }

void FighterInput::Connect(MovementHandler onMove, ActionHandler onAction) {
    // Drops the earlier registration first, so connecting twice never delivers an input twice. It
    // also clears wanted_, which is why wanted_ is set only afterwards.
    Disconnect();
    onMove_ = std::move(onMove);
    onAction_ = std::move(onAction);
    wanted_ = true;
    attach();
}

// Retries a connection that found no input manager, or whose manager is gone. While one is
// attached, or after Disconnect, it does nothing, so it can be called repeatedly.
void FighterInput::Refresh() {
    if (wanted_ && !manager_) attach();
}

void FighterInput::attach() {
    kit::InputManager* input = Find();
    if (!input) return;
    manager_ = input;
    // The handlers capture this component, so Disconnect must run before it is destroyed while the
    // manager lives on.
    movementId_ = input->onInputEvent.AddListener([this](engine::Vector2 v) {
        if (onMove_) onMove_(v.x, v.y);
    });
    actionId_ = input->onCombatInput.AddListener([this](kit::CombatAction a) {
        if (onAction_) onAction_(static_cast<INPUTACTION>(a));
    });
}

void FighterInput::Disconnect() {
    wanted_ = false;
    // With the manager gone there is nothing to remove; the ids are cleared either way.
    if (kit::InputManager* input = manager_.get()) {
        input->onInputEvent.RemoveListener(movementId_);
        input->onCombatInput.RemoveListener(actionId_);
    }
    manager_.reset();
    movementId_ = actionId_ = 0;
}

}  // namespace game::detail

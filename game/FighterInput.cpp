// Registration ids are kept so that exactly this component's handlers are removed again.
#include "game/FighterInput.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "kit/InputManager.h"

namespace game {

namespace {

// A paused game (time scale 0) takes no fighter input: nothing would move, but states and
// delayed calls would change under the pause panel.
bool paused() { return engine::Time::timeScale == 0.0f; }

}  // namespace

kit::InputManager* FighterInput::Find() { return engine::FindObjectOfType<kit::InputManager>(); }

void FighterInput::Connect(MovementHandler onMove, ActionHandler onAction) {
    Disconnect();
    onMove_ = std::move(onMove);
    onAction_ = std::move(onAction);
    wanted_ = true;
    attach();
}

void FighterInput::Refresh() {
    if (wanted_ && !manager_) attach();
}

void FighterInput::attach() {
    kit::InputManager* input = Find();
    if (!input) return;
    manager_ = input;
    movementId_ = input->onInputEvent.AddListener([this](engine::Vector2 v) {
        if (onMove_ && !paused()) onMove_(v.x, v.y);
    });
    actionId_ = input->onCombatInput.AddListener([this](kit::CombatAction a) {
        if (onAction_ && !paused()) onAction_(a);
    });
}

void FighterInput::Disconnect() {
    wanted_ = false;
    if (kit::InputManager* input = manager_.get()) {
        input->onInputEvent.RemoveListener(movementId_);
        input->onCombatInput.RemoveListener(actionId_);
    }
    manager_.reset();
    movementId_ = actionId_ = 0;
}

}  // namespace game

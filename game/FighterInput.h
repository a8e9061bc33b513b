// A fighter component's connection to the input manager: registers its movement and combat
// handlers while the component is enabled. An input manager that appears after the fighter (the
// scene bootstrap may create it later in the same load) is picked up by Refresh.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "game/INPUTACTION.h"

namespace kit {
class InputManager;
}  // namespace kit

namespace game {

class FighterInput {
public:
    using MovementHandler = std::function<void(float x, float y)>;
    using ActionHandler = std::function<void(INPUTACTION action)>;

    FighterInput() = default;
    FighterInput(const FighterInput&) = delete;
    FighterInput& operator=(const FighterInput&) = delete;
    ~FighterInput() { Disconnect(); }

    // The input manager of the running game, or null.
    static kit::InputManager* Find();

    void Connect(MovementHandler onMove, ActionHandler onAction);
    // Attaches to an input manager if connected in intent but not yet attached.
    void Refresh();
    void Disconnect();
    kit::InputManager* manager() const { return manager_.get(); }

private:
    void attach();

    MovementHandler onMove_;
    ActionHandler onAction_;
    bool wanted_ = false;
    engine::Ref<kit::InputManager> manager_;
    int movementId_ = 0;
    int actionId_ = 0;
};

}  // namespace game

// The fighter's state record, shared by every fighter component (movement, combat, AI).
#pragma once

#include "engine/core/Behaviour.h"
#include "game/UNITSTATE.h"

namespace game {

class UnitState : public engine::Cloneable<UnitState, engine::MonoBehaviour> {
public:
    UNITSTATE currentState = UNITSTATE::IDLE;
    // Stores the state and nothing else; writing currentState directly means the same.
    void SetState(UNITSTATE state) { currentState = state; }
};

}  // namespace game

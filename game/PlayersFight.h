// The opening freeze: the player's fighter cannot move and the opponent takes no decisions for the
// first 5 seconds of a round, while the round banners play. Attacks still work.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PlayersFight : public engine::MonoBehaviour {
public:
    void Start() override;
    void Players();
};

}  // namespace game

// The enemy wave setting of an arena that fights several opponents at once: how many of them
// may engage the player together. Read by the opponent registry when it hands out tactics.
#pragma once

#include "engine/core/Behaviour.h"

namespace kit {

class EnemyWaveSystem : public engine::Cloneable<EnemyWaveSystem, engine::MonoBehaviour> {
public:
    int MaxAttackers = 3;
};

}  // namespace kit

// Creates the player's fighter where it stands when the fight scene loads: the picked fighter, or
// the scene's default one. Also swaps the fighter mid-fight, carrying its hit points over.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace game {

class PlayerSpawnPoint_myown : public engine::MonoBehaviour {
public:
    static inline engine::Ref<PlayerSpawnPoint_myown> instance;

    engine::BlueprintRef defaultPlayerPrefab = nullptr;  // used when no fighter was picked
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> plyrPosition;  // where a swapped-in fighter appears
    int hp = 0;                                    // hit points carried across a swap

    void Awake() override;

    void loadPlayer(engine::BlueprintRef playerPrefab);
    void loadNewPlayer(engine::BlueprintRef playerPrefab);
};

}  // namespace game

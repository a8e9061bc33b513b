// Creates the round's opponent from the line-up the player did not pick: a new random one after a
// decided fight (isGameOver), the same one again after a restart. Process-wide: id, isGameOver.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace game {

class Opponentspawnpoint_myown : public engine::MonoBehaviour {
public:
    static inline engine::Ref<Opponentspawnpoint_myown> instance;
    static inline engine::Ref<engine::GameObject> Opponent;
    static inline int id = 0;
    static inline bool isGameOver = true;

    std::vector<engine::BlueprintRef> Heros;  // opponents for a robot player
    std::vector<engine::BlueprintRef> Robot;  // opponents for a super-hero player
    int index = 0;

    void Awake() override;
};

}  // namespace game

// Creates the round's opponent from the line-up the player did not pick: a new random one after a
// decided fight (isGameOver), the same one for every other load: the rounds of one fight, a
// restart, a rematch. isGameOver turns false as soon as the fight's opponent is drawn. A draw
// never gives the player's own figure while the list holds another. Process-wide: id, isGameOver.
#pragma once

#include <functional>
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
    // True when an opponent blueprint shows the same figure as the player's fighter (set by the
    // scene; unset: no draw is a mirror match).
    std::function<bool(const engine::Blueprint& opponent, const engine::GameObject& player)> mirrorsPlayer;

    void Awake() override;

private:
    int drawAvoidingMirror(const std::vector<engine::BlueprintRef>& list) const;
};

}  // namespace game

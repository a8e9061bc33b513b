// The registry of the running fight's opponents (class-level, lives for the process): hands out
// tactics, switches every opponent's AI on or off at once and stops them when the player dies.
// Opponents append themselves to enemyList when they start.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ENEMYTACTIC.h"

namespace game {

class EnemyManager {
public:
    using EnemyList = std::vector<engine::Ref<engine::GameObject>>;

    // Every opponent that registered; entries of destroyed opponents read null and stay until
    // PlayerHasDied empties the list.
    static inline EnemyList enemyList;
    static inline EnemyList enemiesAttackingPlayer;
    // The entries of enemyList that exist and are active, as of the last getActiveEnemies.
    static inline EnemyList activeEnemies;

    static void getActiveEnemies();
    // Entries of enemyList whose object still exists (active or not).
    static int LiveEnemyCount();
    // How many opponents engage at once: the wave component's MaxAttackers, 3 without one.
    static int MaxEnemyAttacking();
    static void SetEnemyTactics();
    static void ForceEnemyTactic(ENEMYTACTIC tactic);
    static void setAgressive(engine::GameObject* enemy);
    static void RemoveEnemyFromList(engine::GameObject* g);
    static void EnableAllEnemyAIs();
    static void DisableAllEnemyAIs();
    static void PlayerHasDied();
};

}  // namespace game

// Tactics are handed out by position in the active list: the first MaxEnemyAttacking opponents
// engage, the rest keep a medium distance.
#include "game/EnemyManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/EnemyAI.h"
#include "kit/EnemyWaveSystem.h"

namespace game {

namespace {

// Works on two shared lists: enemyList holds the registered opponents, and activeEnemies is a
// snapshot rebuilt from it. The group operations refresh the snapshot first and then write
// enemyTactic or enableAI straight into each opponent's EnemyAI, while setAgressive uses the
// snapshot as it stands. Removing an opponent hands the tactics out again, so a place freed near
// the front passes to those behind. Entries whose object is gone or has no EnemyAI are passed
// over.
EnemyAI* aiOf(const engine::Ref<engine::GameObject>& entry) {
    engine::GameObject* go = entry.get();
    return go ? go->GetComponent<EnemyAI>() : nullptr;
}

}  // namespace

void EnemyManager::getActiveEnemies() {
    activeEnemies.clear();
    for (const auto& entry : enemyList) {
        engine::GameObject* go = entry.get();
        if (go && go->activeInHierarchy()) activeEnemies.push_back(entry);
    }
}

int EnemyManager::LiveEnemyCount() {
    return static_cast<int>(std::count_if(enemyList.begin(), enemyList.end(), [](const auto& e) { return e.get(); }));
}

int EnemyManager::MaxEnemyAttacking() {
    if (auto* waves = engine::FindObjectOfType<kit::EnemyWaveSystem>()) return waves->MaxAttackers;
    return 3;
}

void EnemyManager::SetEnemyTactics() {
    getActiveEnemies();
    for (std::size_t i = 0; i < activeEnemies.size(); ++i) {
        if (EnemyAI* ai = aiOf(activeEnemies[i])) {
            // With a limit of 3, indexes 0 to 2 engage and index 3 onwards keeps its distance. The
            // index counts snapshot entries, so one without an EnemyAI still takes up a place.
            bool engages = static_cast<int>(i) < MaxEnemyAttacking();
            ai->enemyTactic = engages ? ENEMYTACTIC::ENGAGE : ENEMYTACTIC::KEEPMEDIUMDISTANCE;
        }
    }
}

void EnemyManager::ForceEnemyTactic(ENEMYTACTIC tactic) {
    getActiveEnemies();
    for (const auto& entry : activeEnemies)
        if (EnemyAI* ai = aiOf(entry)) ai->enemyTactic = tactic;
}

void EnemyManager::setAgressive(engine::GameObject* enemy) {
    if (!enemy) return;
    if (auto* ai = enemy->GetComponent<EnemyAI>()) ai->enemyTactic = ENEMYTACTIC::ENGAGE;
    // Deliberately the list as last refreshed: one other opponent backs off to make room.
    for (const auto& entry : activeEnemies) {
        if (entry.get() == enemy) continue;
        if (EnemyAI* ai = aiOf(entry)) {
            ai->enemyTactic = ENEMYTACTIC::KEEPMEDIUMDISTANCE;
            break;
        }
    }
}

void EnemyManager::RemoveEnemyFromList(engine::GameObject* g) {
    // A null g must match nothing: compared directly, it would equal the null entry of a destroyed
    // opponent and erase that one.
    auto it = std::find_if(enemyList.begin(), enemyList.end(), [&](const auto& e) { return g && e.get() == g; });
    if (it != enemyList.end()) enemyList.erase(it);
    // Runs even when nothing was erased, and it overwrites tactics set earlier by ForceEnemyTactic
    // or setAgressive.
    SetEnemyTactics();
}

void EnemyManager::EnableAllEnemyAIs() {
    getActiveEnemies();
    for (const auto& entry : activeEnemies)
        if (EnemyAI* ai = aiOf(entry)) ai->enableAI = true;
}

void EnemyManager::DisableAllEnemyAIs() {
    getActiveEnemies();
    for (const auto& entry : activeEnemies)
        if (EnemyAI* ai = aiOf(entry)) ai->enableAI = false;
}

void EnemyManager::PlayerHasDied() {
    // Has to come before the clear, because the snapshot is rebuilt from enemyList and an empty
    // list would leave nobody to switch off.
    DisableAllEnemyAIs();
    enemyList.clear();
}

}  // namespace game

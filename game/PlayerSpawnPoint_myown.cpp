// The picked fighter wins over the scene's default. A mid-fight swap keeps the old fighter in the
// scene (deactivated) and hands its hit points and the follow camera to the new one.
#include "game/PlayerSpawnPoint_myown.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/CameraFollow.h"
#include "game/SelectedFighter.h"
#include "kit/HealthSystem.h"

namespace game {

void PlayerSpawnPoint_myown::Awake() {
    instance = this;
    if (SelectedFighter::fighterTemplate) {
        loadPlayer(SelectedFighter::fighterTemplate);
        return;
    }
    if (defaultPlayerPrefab)
        loadPlayer(defaultPlayerPrefab);
    else
        engine::Debug::Log("Please assign a default player prefab in the  playerSpawnPoint");
}

void PlayerSpawnPoint_myown::loadPlayer(engine::BlueprintRef playerPrefab) {
    engine::GameObject* copy = engine::Instantiate(playerPrefab);
    player = copy;
    if (!copy) return;
    engine::Debug::Log("SelectionPlayer: " + copy->name);
    copy->transform().SetPosition(transform().position());
    engine::Debug::Log("load player here");
}

void PlayerSpawnPoint_myown::loadNewPlayer(engine::BlueprintRef playerPrefab) {
    engine::GameObject* old = player.get();
    if (old) {
        if (plyrPosition) plyrPosition->transform().SetPosition(old->transform().position());
        if (auto* health = old->GetComponent<kit::HealthSystem>()) hp = health->CurrentHp;
        old->SetActive(false);
    }

    engine::GameObject* copy = engine::Instantiate(playerPrefab);
    player = copy;
    if (!copy) return;
    engine::Vector3 at = plyrPosition ? plyrPosition->transform().position() : transform().position();
    copy->transform().SetPosition(at);

    if (auto* follow = engine::FindObjectOfType<CameraFollow>()) follow->target = &copy->transform();
    if (auto* health = copy->GetComponent<kit::HealthSystem>()) health->CurrentHp = hp;
}

}  // namespace game

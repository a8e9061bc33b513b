// Only movement is frozen: the combat component stays on, so a punch typed during the freeze is
// played at once.
#include "game/PlayersFight.h"

#include "engine/core/Debug.h"
#include "game/EnemyAI.h"
#include "game/HealthBar.h"
#include "game/My_PlayerMovement.h"
#include "game/Opponentspawnpoint_myown.h"
#include "game/PlayerSpawnPoint_myown.h"

namespace game {

namespace {

void setFightersEnabled(bool enabled) {
    if (PlayerSpawnPoint_myown* spawn = PlayerSpawnPoint_myown::instance.get())
        if (engine::GameObject* player = spawn->player.get())
            if (auto* movement = player->GetComponent<My_PlayerMovement>()) movement->SetEnabled(enabled);
    if (engine::GameObject* opponent = Opponentspawnpoint_myown::Opponent.get())
        if (auto* ai = opponent->GetComponent<EnemyAI>()) ai->SetEnabled(enabled);
}

}  // namespace

void PlayersFight::Start() {
    HealthBar::FightSceneStarted();
    setFightersEnabled(false);
    Invoke("Players", 5.0f, [this] { Players(); });
    engine::Debug::Log("chala");
}

void PlayersFight::Players() {
    engine::Debug::Log("Hunchala");
    setFightersEnabled(true);
}

}  // namespace game

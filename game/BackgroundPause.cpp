/*
 * Turns the app's loss of the foreground into a paused fight; the panel and the clock are looked
 * up at that moment, and either is skipped when absent.
 */
#include "game/BackgroundPause.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/EnemyManager.h"
#include "game/TimeController.h"
#include "game/enemyDisableAccess_myown.h"

namespace game {

void BackgroundPause::OnApplicationPause(bool paused) {
    // The call with false, on return, does nothing: coming back does not resume the fight.
    if (!paused || !pauseButton || !pauseButton->activeInHierarchy() || TimeController::isGamePaused) return;
    if (auto* panels = enemyDisableAccess_myown::instance.get(); panels && panels->pausePanel)
        panels->pausePanel->SetActive(true);
    EnemyManager::DisableAllEnemyAIs();
    if (auto* clock = engine::FindObjectOfType<TimeController>()) clock->Pasue();
    engine::Debug::Log("the fight is paused: the app went to the background");
}

}  // namespace game

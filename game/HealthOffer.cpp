/*
 * Steps in between the loss of a fighter's last health and its fall. Install hooks HoldsFall into
 * the health system; when it returns true, the fighter is kept in held and the game stands still
 * behind the panel. Rewarded or Decline then lets go of the fighter, restarts the game and refills
 * the fighter or releases its fall. Both do nothing unless Open, so a second answer has no effect.
 */
#include "game/HealthOffer.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/DialogState.h"
#include "game/GameDialogs.h"
#include "game/HealthBar.h"
#include "game/TimeController.h"

namespace game {

namespace {

GameDialogs* dialogs() {
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    return camera ? camera->GetComponent<GameDialogs>() : nullptr;
}

HealthBar* roundKeeper() {
    for (HealthBar* bar : engine::FindObjectsOfType<HealthBar>())
        if (bar->keepsRounds()) return bar;
    return nullptr;
}

}  // namespace

void HealthOffer::Install() {
    kit::HealthSystem::holdsFall = [](kit::HealthSystem& h) { return HoldsFall(h); };
}

// Both parts are needed: the fighter may be gone, or its fall may no longer be held, while the
// reference is still set.
bool HealthOffer::Open() { return held && held->fallHeld(); }

bool HealthOffer::HoldsFall(kit::HealthSystem& fighter) {
    if (!fighter.gameObject().CompareTag("Player") || Open()) return false;
    HealthBar* keeper = roundKeeper();
    // Deciding: the player has lost a round already, so this fall loses the fight.
    if (!keeper || keeper->RoundcounterPlayer != 1 || keeper->healthOffered) return false;
    GameDialogs* d = dialogs();
    if (!d || !d->DiagetHealth) return false;
    // Marked before the declinedAtOnce test, so an offer refused at once also uses up the fight's
    // only one.
    keeper->healthOffered = true;
    if (declinedAtOnce) {
        engine::Debug::Log("autopilot: declines the health offer");
        return false;
    }
    held = engine::Ref<kit::HealthSystem>(&fighter);
    engine::Debug::Log("Health offer: the fighter's fall is held for a video");
    d->Dia_GetHealth();
    // The round stands still behind the offer, and the back key does not pause over it.
    DialogState::dialogUp = true;
    TimeController::isGamePaused = true;
    engine::Time::timeScale = 0.0f;
    return true;
}

void HealthOffer::close() {
    if (GameDialogs* d = dialogs()) d->GameResume();
    DialogState::dialogUp = false;
    TimeController::isGamePaused = false;
    engine::Time::timeScale = 1.0f;
}

void HealthOffer::Rewarded() {
    if (!Open()) return;
    engine::Debug::Log("Health offer: video watched, health refilled");
    kit::HealthSystem* fighter = held.get();
    // Cleared before the fighter's own code runs, so Open is already false there. The local
    // pointer keeps the fighter reachable, and close restarts time before the refill.
    held = {};
    close();
    fighter->Refill();
}

void HealthOffer::Decline() {
    if (!Open()) return;
    engine::Debug::Log("Health offer: declined");
    kit::HealthSystem* fighter = held.get();
    // The same order as in Rewarded: the offer is over and time runs again before the fall is
    // released.
    held = {};
    close();
    fighter->ReleaseFall();
}

}  // namespace game

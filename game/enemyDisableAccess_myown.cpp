// Restart keeps the round counters and brings back the same opponent; Next starts a new fight,
// whose opponent is drawn anew because the decided fight set isGameOver.
#include "game/enemyDisableAccess_myown.h"

#include "engine/core/SceneManager.h"
#include "game/ChangeCamera.h"
#include "game/EnemyManager.h"
#include "game/FightAdCalls.h"
#include "game/GameOverScrn_myown.h"
#include "game/GlobalScripts.h"
#include "game/HealthBar.h"
#include "game/Opponentspawnpoint_myown.h"
#include "game/PlayerSpawnPoint_myown.h"
#include "game/SelectedFighter.h"

namespace game {

namespace {

// A panel the scene leaves unset is skipped, so the handlers below need no checks of their own.
void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void enemyDisableAccess_myown::Awake() { instance = this; }

// Pausing here stops the opponents' AI and leaves the clock alone; onClickResume switches the AI
// back on.
void enemyDisableAccess_myown::onClickPause() {
    show(pausePanel, true);
    EnemyManager::DisableAllEnemyAIs();
    FightAdCalls::showAd("selection");
}

void enemyDisableAccess_myown::onClickResume() {
    FightAdCalls::hide_Big_banner();
    FightAdCalls::request_smart_banner();
    show(pausePanel, false);
    EnemyManager::EnableAllEnemyAIs();
}

void enemyDisableAccess_myown::onClickRestart() {
    FightAdCalls::hide_Big_banner();
    GlobalScripts::checkfail = true;
    GlobalScripts::checksucccess = true;
    // The panels stay up for this half second, until restart1 hides them.
    Invoke("restart1", 0.5f, [this] { restart1(); });
}

void enemyDisableAccess_myown::restart1() {
    if (Script) Script->RestartLevel();
    // The round text comes 2 seconds after the level restart, so 2.5 seconds of game time after
    // the click.
    Invoke("Text", 2.0f, [this] { Text(); });
    // Cleared so that the spawn point keeps the same opponent; next() leaves the flag as the
    // decided fight set it.
    Opponentspawnpoint_myown::isGameOver = false;
    show(failPanel, false);
    show(sucessPanel, false);
    show(pausePanel, false);
}

// The health bar is looked up when the delay ends, not when it starts, so a bar that has gone by
// then is simply passed over.
void enemyDisableAccess_myown::Text() {
    if (HealthBar* bar = HealthBar::instance.get()) bar->RoundText();
}

void enemyDisableAccess_myown::onClickHome() {
    FightAdCalls::hide_Big_banner();
    Invoke("home1", 0.5f, [this] { home1(); });
}

// Besides the three panels, the pause button, touch controls and hood are hidden, as they belong
// to the fight and not to the menu.
void enemyDisableAccess_myown::home1() {
    engine::SceneManager::LoadScene("Main_Menu_myown");
    show(failPanel, false);
    show(sucessPanel, false);
    show(pausePanel, false);
    show(buttonPause, false);
    show(touchscreen, false);
    show(hood, false);
}

void enemyDisableAccess_myown::next() {
    FightAdCalls::hide_Big_banner();
    FightAdCalls::rateUsLink();
    FightAdCalls::FlurryEvent("RateUs Complete");
    engine::SceneManager::LoadScene("Game_myown");
    show(failPanel, false);
    show(sucessPanel, false);
    show(pausePanel, false);
}

// Opens the fighter panel with the opponents' AI held still; onClickContinue is the way out that
// releases it.
void enemyDisableAccess_myown::SelectPlayerOnRuntime() {
    // The pause card's big banner sits where the wider fighter card's first portrait is.
    FightAdCalls::hide_Big_banner();
    EnemyManager::DisableAllEnemyAIs();
    show(PlayerSelectPanel, true);
    EnemyManager::DisableAllEnemyAIs();
}

// The player is replaced only when a fighter was chosen and the scene has a spawn point carrying
// its component. In every other case the present fighter stays, and the panel still closes and the
// AI resumes.
void enemyDisableAccess_myown::onClickContinue() {
    if (SelectedFighter::fighterTemplate) {
        if (engine::GameObject* spot = engine::GameObject::Find("PlayerSpawnPoint"))
            if (auto* spawn = spot->GetComponent<PlayerSpawnPoint_myown>())
                spawn->loadNewPlayer(SelectedFighter::fighterTemplate);
    }
    show(PlayerSelectPanel, false);
    EnemyManager::EnableAllEnemyAIs();
}

void enemyDisableAccess_myown::Onwake() { show(buttonPause, true); }

void enemyDisableAccess_myown::camera() {
    if (ChangeCamera* cameras = ChangeCamera::instance.get()) cameras->cameraAlternate();
}

}  // namespace game

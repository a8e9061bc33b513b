// The taps are read from the pointer, touches and Return here; punches and kicks come through the
// input manager like the fighters' own.
#include "game/GameOverScrn_myown.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/SoundEffects.h"

namespace game {

namespace {

bool primaryPointerPressed() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

}  // namespace

void GameOverScrn_myown::OnEnable() {
    input_.Connect({}, [this](INPUTACTION a) { InputEvent(a); });
}

void GameOverScrn_myown::OnDisable() { input_.Disconnect(); }

void GameOverScrn_myown::Update() {
    input_.Refresh();
    if (primaryPointerPressed() || engine::Input::GetKeyDown(engine::KeyCode::Return)) RestartLevel();
}

void GameOverScrn_myown::InputEvent(INPUTACTION action) {
    if (action == INPUTACTION::PUNCH || action == INPUTACTION::KICK) RestartLevel();
}

void GameOverScrn_myown::RestartLevel() {
    if (restartInProgress) return;
    restartInProgress = true;
    PlaySfxAt("ButtonStart", engine::Vector3::zero());
    if (fader) fader->Fade(kit::UIFadeType::FadeOut, 0.5f, 0.5f);
    Invoke("RestartScene", 1.0f, [this] { RestartScene(); });
}

void GameOverScrn_myown::RestartScene() {
    restartInProgress = false;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

}  // namespace game

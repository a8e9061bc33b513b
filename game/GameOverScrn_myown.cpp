// The taps are read from the pointer, touches and Return here; punches and kicks come through the
// input manager like the fighters' own.
#include "game/GameOverScrn_myown.h"

#include <optional>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UIRect.h"
#include "game/DialogState.h"
#include "game/SoundEffects.h"

namespace game {

namespace {

// Where the primary pointer went down this frame (screen pixels, top-left origin), if it did.
std::optional<engine::Vector2> primaryPointerPress() {
    // Button 0 is tested before the touches, and the loop stops at the first touch that began this
    // frame, so several fingers landing together still give one point. A finger that is held or
    // lifted gives none.
    if (engine::Input::GetMouseButtonDown(0)) return engine::Input::mousePosition();
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch& t = engine::Input::GetTouch(i);
        if (t.phase == engine::TouchPhase::Began) return t.position;
    }
    return std::nullopt;
}

}  // namespace

void GameOverScrn_myown::OnEnable() {
    // The movement handler is left empty, as only combat actions matter here. The other handler
    // captures this object, so the connection must not outlive it; OnDisable cuts it.
    input_.Connect({}, [this](INPUTACTION a) { InputEvent(a); });
    DialogState::dialogUp = true;
}

void GameOverScrn_myown::OnDisable() { input_.Disconnect(); }

void GameOverScrn_myown::Update() {
    input_.Refresh();
    // Once a restart is pending the back key is ignored, so onBack cannot run in the second before
    // the reload. The return keeps a tap in the same frame from also starting a restart.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && onBack && !restartInProgress) {
        onBack();
        return;
    }
    if (auto press = primaryPointerPress()) {
        if (!inKeepOut(*press)) RestartLevel();
    } else if (engine::Input::GetKeyDown(engine::KeyCode::Return)) {
        RestartLevel();
    }
}

bool GameOverScrn_myown::inKeepOut(engine::Vector2 point) const {
    for (const auto& go : keepOut) {
        // Entries that are gone, inactive or without a UIRect block nothing. The edges count as
        // inside: a rectangle at x 100 with width 50 keeps out taps from 100 up to and including
        // 150.
        if (!go || !go->activeInHierarchy()) continue;
        const auto* rect = go->GetComponent<engine::UIRect>();
        if (!rect) continue;
        engine::Rect r = rect->screenRect();
        if (point.x >= r.x && point.x <= r.x + r.width && point.y >= r.y && point.y <= r.y + r.height) return true;
    }
    return false;
}

void GameOverScrn_myown::InputEvent(INPUTACTION action) {
    if (action == INPUTACTION::PUNCH || action == INPUTACTION::KICK) RestartLevel();
}

void GameOverScrn_myown::RestartLevel() {
    if (restartInProgress) return;
    restartInProgress = true;
    PlaySfxAt("ButtonStart", engine::Vector3::zero());
    if (fader) fader->Fade(kit::UIFadeType::FadeOut, 0.5f, 0.5f);
    // The reload runs a second later, not here, which leaves time for the sound and the fade.
    Invoke("RestartScene", 1.0f, [this] { RestartScene(); });
}

void GameOverScrn_myown::RestartScene() {
    restartInProgress = false;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

}  // namespace game

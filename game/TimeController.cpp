// The clock reads its limit once at start, so every round (a fresh load) gets the full time.
#include "game/TimeController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/GameDialogs.h"

namespace game {

namespace {

GameDialogs* dialogsOn(engine::GameObject* go) { return go ? go->GetComponent<GameDialogs>() : nullptr; }

}  // namespace

// The cast drops fractions, so 59.9 shows as "00:59" and the last second before zero shows as
// "00:00".
std::string TimeController::ClockText(float secondsLeft) {
    int seconds = static_cast<int>(secondsLeft) % 60;
    int minutes = static_cast<int>(std::fabs(secondsLeft / 60.0f));
    std::string text = "0" + std::to_string(minutes) + ":";
    text += seconds < 10 ? "0" + std::to_string(seconds) : std::to_string(seconds);
    return text;
}

// Both flags are static and outlive a scene load, so each round has to clear them here or it would
// begin paused or already over.
void TimeController::Start() {
    isTimeOver = false;
    isGamePaused = false;
    if (auto* source = GetComponent<engine::AudioSource>()) source->loop = true;
    int index = engine::SceneManager::GetActiveScene().buildIndex;
    // A scene whose build position falls outside the table leaves timeToCompleteLevel at the value
    // it already had.
    if (index >= 0 && index < static_cast<int>(timeToCompleteLevels.size()))
        timeToCompleteLevel = static_cast<float>(timeToCompleteLevels[static_cast<std::size_t>(index)]);
}

void TimeController::Update() {
    // The text is built before the subtraction, so the label shows the time as it stood when this
    // frame began.
    std::string text = ClockText(timeToCompleteLevel);
    if (timeToCompleteLevel >= 0.0f && !isGamePaused) timeToCompleteLevel -= engine::Time::deltaTime;
    // isTimeOver is the latch that keeps the dialog to one opening. It is set even when no dialog
    // was found, so the search is not repeated each frame.
    if (timeToCompleteLevel < 0.0f && !isTimeOver) {
        if (GameDialogs* dialogs = dialogsOn(engine::GameObject::FindWithTag("MainCamera"))) dialogs->Dia_TimesUp();
        isTimeOver = true;
    }
    if (timeTM) timeTM->text = text;
}

void TimeController::Pasue() {
    if (GameDialogs* dialogs = GetComponent<GameDialogs>()) dialogs->Dia_Paused(true);
    isGamePaused = true;
    if (buttonPaused) buttonPaused->SetActive(false);
    if (GameControls) GameControls->SetActive(false);
    // The camera is found by its name here but by its tag in Update, so its object needs both.
    if (GameDialogs* camera = dialogsOn(engine::GameObject::Find("Main Camera"))) camera->ClearUI();
    if (zoomSprite) zoomSprite->SetActive(false);
    // Game time stops for the whole process, not just for this clock. The countdown moves again
    // only when isGamePaused is false and the time scale is above zero.
    engine::Time::timeScale = 0.0f;
}

}  // namespace game

// Dialogs share two class-level flags with other components: TimeController::isGamePaused and
// DialogState::dialogUp (a dialog is up). Both keep their values across scene loads.
#include "game/GameDialogs.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/DialogState.h"
#include "game/FightAdCalls.h"
#include "game/HealthBar.h"
#include "game/HealthOffer.h"
#include "game/OutcomeAd.h"
#include "game/TimeController.h"

namespace game {

namespace {

// A null reference is skipped, so a scene may leave a panel unassigned and the dialogs that use it
// still run.
void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

constexpr const char* kMainMenuScene = "Main_Menu_myown";

int currentBuildIndex() { return engine::SceneManager::GetActiveScene().buildIndex; }

}  // namespace

GameDialogs::GameDialogs() {
    // A run made from this registration passes a delay of 0; other delays need a direct call with
    // an argument.
    RegisterCoroutine("TimeNormilization", [this] { return TimeNormilization(0.0f); });
}

// The time scale outlives a scene load and several dialogs leave it at 0, so it is put back here.
// Clearing diaCalled lets one outcome dialog open again.
void GameDialogs::Start() {
    engine::Time::timeScale = 1.0f;
    diaCalled = false;
    levelStart = false;
    // A level starts with no dialog up, however the last one was left (a reload from the
    // times-up or result dialog never passes the resume button).
    DialogState::dialogUp = false;
}

void GameDialogs::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // The click sounds even when a dialog is already up; in that case the key does nothing more.
    click();
    if (DialogState::dialogUp) return;
    TimeController::isGamePaused = true;
    show(btn_Paused, false);
    Dia_Paused(true);
    engine::Time::timeScale = 0.0f;
    DialogState::dialogUp = true;
    show(GameControls, false);
}

void GameDialogs::click() { playOnce(buttonSound); }

void GameDialogs::playOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    // PlayOneShot leaves the source's own clip alone, so sounds started this way can overlap.
    if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

// Replaces the clip on the main camera's audio source, so what that source was playing as its clip
// gives way to this one. Without a tagged camera, a source or a clip, nothing changes.
void GameDialogs::playOnMainCamera(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    auto* source = camera ? camera->GetComponent<engine::AudioSource>() : nullptr;
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}

void GameDialogs::ClearUI() {
    show(btn_Paused, false);
    show(GameControls, false);
}

void GameDialogs::ShowUI() { show(btn_Paused, true); }

// Both values of showIt stop time, raise dialogUp and hide the pause button and controls; only the
// panel follows the argument. A caller that passes false has to undo the rest itself.
void GameDialogs::Dia_Paused(bool showIt) {
    DialogState::dialogUp = true;
    engine::Time::timeScale = 0.0f;
    show(paused, showIt);
    ClearUI();
}

void GameDialogs::Btn_Resume() {
    click();
    // Has to come before the lines below: it sets the time scale to 0 and dialogUp to true again,
    // which they then reverse.
    Dia_Paused(false);
    ShowUI();
    show(btn_Paused, true);
    TimeController::isGamePaused = false;
    engine::Time::timeScale = 1.0f;
    DialogState::dialogUp = false;
    show(GameControls, true);
}

void GameDialogs::Dia_TimesUp() {
    DialogState::dialogUp = true;
    playOnce(lvlfail);
    TimeController::isGamePaused = true;
    engine::Time::timeScale = 0.0f;
    show(timesup, true);
    show(GameControls, false);
    playOnMainCamera(lvlfail);
    show(timebg, false);
    show(btn_Paused, false);
    ClearUI();
}

void GameDialogs::Dia_Success() {
    // Dia_Failed shares this flag, so the first of the two outcomes wins and later calls are
    // ignored until Start clears it.
    if (diaCalled) return;
    DialogState::dialogUp = true;
    diaCalled = true;
    ClearUI();
    TimeController::isGamePaused = true;
    playOnce(lvlComplete);
    show(success, true);
    StartCoroutine(OutcomeAd::Request(success));
    // Stores the build index less one: winning in the scene with build index 4 writes 3.
    engine::PlayerPrefs::SetInt("LevelOpen", currentBuildIndex() - 1);
    playOnMainCamera(lvlComplete);
    show(GameControls, false);
    show(timebg, false);
    show(btn_Paused, false);
    engine::Debug::Log(std::to_string(engine::PlayerPrefs::GetInt("Cash")));
    engine::Time::timeScale = 0.0f;
}

void GameDialogs::Dia_Failed() {
    if (diaCalled) return;
    diaCalled = true;
    TimeController::isGamePaused = true;
    playOnce(lvlfail);
    show(timebg, false);
    show(GameControls, false);
    show(failed, true);
    StartCoroutine(OutcomeAd::Request(failed));
    playOnMainCamera(lvlfail);
    DialogState::dialogUp = true;
    ClearUI();
    engine::Time::timeScale = 0.0f;
}

// Leaves the time scale as it finds it, unlike the times-up, success and failed dialogs, which set
// it to 0.
void GameDialogs::Dia_GameOver() {
    DialogState::dialogUp = true;
    TimeController::isGamePaused = true;
    show(gameover, true);
    ClearUI();
}

// Only swaps what is on screen; the time scale, isGamePaused and dialogUp stay as they were.
// GameResume brings the hidden parts back.
void GameDialogs::Dia_GetHealth() {
    show(btn_Paused, false);
    show(DiagetHealth, true);
    show(timebg, false);
    ClearUI();
    show(GameControls, false);
}

void GameDialogs::Dia_GetNitros() {
    show(btn_Paused, false);
    show(GetMoreNitros, true);
    show(timebg, false);
    ClearUI();
    show(GameControls, false);
}

// Undoes either offer, health or nitros, since hiding a panel that is already hidden does no harm.
// It does not restart stopped time; Btn_Resume does that for the pause panel.
void GameDialogs::GameResume() {
    show(GetMoreNitros, false);
    show(btn_Paused, true);
    show(DiagetHealth, false);
    show(timebg, true);
    ShowUI();
    show(GameControls, true);
    show(zoomSprite, true);
}

void GameDialogs::cross() {
    click();
    show(DiagetHealth, false);
    // In the fight the held fall goes on to the fight's own loss screen; the failed dialog there
    // has no panel and would stop the game with nothing on screen.
    if (HealthOffer::Open())
        HealthOffer::Decline();
    else
        Dia_Failed();
}

// Turning down nitros just returns to play, whereas cross can end in a loss.
void GameDialogs::Nitrocross() {
    click();
    show(GetMoreNitros, false);
    GameResume();
}

void GameDialogs::PlayGame() {
    levelStart = true;
    show(DirectionPanal, false);
    show(DialogMission, true);
}

void GameDialogs::Btn_Restart() {
    click();
    // A rematch: the same opponent, the score back to 0-0.
    HealthBar::Rematch();
    engine::Time::timeScale = 1.0f;
    engine::SceneManager::LoadScene(currentBuildIndex());
}

void GameDialogs::Btn_Next() {
    click();
    int index = currentBuildIndex();
    // Index 5 loads 6, while 6 and above reload themselves, so the step never goes past build
    // index 6.
    engine::SceneManager::LoadScene(index < 6 ? index + 1 : index);
}

void GameDialogs::Btn_Main() {
    click();
    // The main menu: the start-up scene runs only once per launch and would hold the player.
    engine::Time::timeScale = 1.0f;
    engine::SceneManager::LoadScene(kMainMenuScene);
}

engine::Routine GameDialogs::TimeNormilization(float delay) {
    engine::Debug::Log("Corotuine called");
    // Set before the wait because WaitForSeconds counts scaled time: at a scale of 0 the delay
    // would not run out.
    engine::Time::timeScale = 1.0f;
    co_await engine::WaitForSeconds{delay};
    engine::Debug::Log("Corotuine Ended");
    // Repeated in case something stopped time again during the delay.
    engine::Time::timeScale = 1.0f;
    if (auto* camera = GetComponent<engine::Camera>()) camera->SetEnabled(true);
    ShowUI();
}

}  // namespace game

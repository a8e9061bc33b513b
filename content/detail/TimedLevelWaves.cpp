/*
 * Polls the health of the player and the current opponent each frame. Start clears the round
 * keepers' references; after that Update either ends the level when the player is down, or counts
 * a beaten opponent and schedules nextOpponent, which removes the old fighter and runs the spawn
 * point again. waiting_ covers the delay so that one fall counts once, and over_ stops the polling
 * after the end.
 */
#include "content/detail/TimedLevelWaves.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/HealthBar.h"
#include "game/Opponentspawnpoint_myown.h"
#include "kit/HealthSystem.h"
#include "menus/MainScript.h"

namespace content {

namespace {
// A missing fighter, or one without a HealthSystem, does not count as fallen.
bool Fallen(engine::GameObject* fighter) {
    if (!fighter) return false;
    auto* health = fighter->GetComponent<kit::HealthSystem>();
    return health && health->CurrentHp <= 0;
}
}  // namespace

void TimedLevelWaves::Start() {
    // Without its round labels the round keeper keeps no score and never reloads the fight.
    for (game::HealthBar* keeper : engine::FindObjectsOfType<game::HealthBar>()) {
        keeper->Rounds.reset();
        keeper->Round2.reset();
        keeper->Round3.reset();
        keeper->player.reset();
        keeper->Opponent.reset();
    }
    if (waveText) waveText->text = "Beaten: 0";
}

void TimedLevelWaves::Update() {
    if (over_) return;
    // The player is checked first, so when both fall in the same frame the level ends and the
    // opponent is not counted.
    if (Fallen(engine::GameObject::FindWithTag("Player"))) {
        over_ = true;
        if (endTitle) endTitle->text = "KNOCKED OUT!";
        if (endPanel) endPanel->SetActive(true);
        if (auto* clock = engine::FindObjectOfType<menus::MainScript>()) clock->Add_Play();
        engine::AudioListener::volume = 0.0f;
        engine::Time::timeScale = 0.0f;
        return;
    }
    engine::GameObject* opponent = game::Opponentspawnpoint_myown::Opponent.get();
    if (!waiting_ && Fallen(opponent)) {
        waiting_ = true;
        ++opponentsBeaten;
        if (waveText) waveText->text = "Beaten: " + std::to_string(opponentsBeaten);
        engine::Debug::Log("timed level: opponent " + std::to_string(opponentsBeaten) + " beaten");
        Invoke("nextOpponent", 3.0f, [this] { nextOpponent(); });
    }
}

void TimedLevelWaves::nextOpponent() {
    waiting_ = false;
    if (engine::GameObject* old = game::Opponentspawnpoint_myown::Opponent.get()) engine::Destroy(*old);
    game::Opponentspawnpoint_myown::isGameOver = true;
    // Awake() is called by hand to run again on the existing spawn point, after the flag is set so
    // that it is already in place.
    if (auto* spawn = game::Opponentspawnpoint_myown::instance.get()) spawn->Awake();
}

}  // namespace content

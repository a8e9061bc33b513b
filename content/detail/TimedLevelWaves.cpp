/*
 * Polls both fighters' hit points each frame and moves the level from fighting, through the wait
 * for the next opponent, to over. Start prepares the HUD and hooks the clock; after that either
 * the clock's callback or a fallen player seen in Update ends the level, and over_ lets just the
 * first of them write the result. A beaten opponent leads from Update through a delayed
 * nextOpponent to the spawn point, whose static Opponent Update then reads again.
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
#include "engine/ui/UI.h"
#include "game/StaticVariables.h"
#include "menus/Level_Selection_Script.h"
#include "menus/MainScript.h"

namespace content {

namespace {
// A missing fighter, or one without a HealthSystem, counts as standing, so an empty opponent slot
// between two waves scores nothing.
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
    if (nextLevelButton) nextLevelButton->SetActive(false);
    for (const char* name : {"ClockBackground", "Scores", "Round1Banner", "Round2Banner", "Round3Banner", "FightBanner"})
        if (engine::GameObject* go = engine::UI::Find(name)) fightOnly_.push_back(go);
    hideFightOnlyHud();
    // What the time-up hides: the fighter and the pause button.
    if (auto* clock = engine::FindObjectOfType<menus::MainScript>()) {
        clock->ChotaRCC = engine::GameObject::FindWithTag("Player");
        clock->pause_Button = engine::UI::Find("PauseButton");
        // The callback captures a bare this, so this component must stay alive for as long as the
        // clock can call it.
        clock->onTimeUp = [this] { TimeUp(); };
    }
}

// Runs again on each Update, so an element that gets switched on during the fight is put away at
// the next one.
void TimedLevelWaves::hideFightOnlyHud() {
    for (const auto& go : fightOnly_)
        if (go && go->activeSelf()) go->SetActive(false);
}

// Fills in the panel's texts but does not show the panel. With level 3 and two opponents beaten
// the line reads "Opponents beaten: 2. Level 4 is open."; if UnlockAfter returns false it stops
// after "2.".
void TimedLevelWaves::TimeUp() {
    if (over_) return;
    over_ = true;
    const int level = game::StaticVariables::MaxLevels;
    const bool won = opponentsBeaten > 0;
    if (won) {
        const bool opened = menus::Level_Selection_Script::UnlockAfter(level);
        if (endTitle) endTitle->text = "LEVEL " + std::to_string(level) + " CLEARED!";
        if (endLine)
            endLine->text = "Opponents beaten: " + std::to_string(opponentsBeaten) +
                            (opened ? ". Level " + std::to_string(level + 1) + " is open." : ".");
        // Levels 1 to 9 get the button; level 10 has no next level to offer.
        if (nextLevelButton) nextLevelButton->SetActive(level >= 1 && level < 10);
        engine::Debug::Log("timed level: level " + std::to_string(level) + " cleared");
    } else {
        if (endTitle) endTitle->text = "TIME UP!";
        if (endLine) endLine->text = "Beat at least one opponent before the clock runs out.";
    }
}

void TimedLevelWaves::Update() {
    hideFightOnlyHud();
    if (over_) return;
    // The player is checked before the opponent, so when both fall in the same frame the level is
    // lost and that opponent is not counted.
    if (Fallen(engine::GameObject::FindWithTag("Player"))) {
        over_ = true;
        if (endTitle) endTitle->text = "KNOCKED OUT!";
        if (endLine) endLine->text = "Opponents beaten: " + std::to_string(opponentsBeaten) + ".";
        if (auto* clock = engine::FindObjectOfType<menus::MainScript>()) {
            if (clock->ChotaRCC) clock->ChotaRCC->SetActive(false);
            if (clock->pause_Button) clock->pause_Button->SetActive(false);
        }
        if (endPanel) endPanel->SetActive(true);
        if (auto* clock = engine::FindObjectOfType<menus::MainScript>()) clock->Add_Play();
        // Volume and time scale are global, so both stay at zero after this level until something
        // sets them back.
        engine::AudioListener::volume = 0.0f;
        engine::Time::timeScale = 0.0f;
        return;
    }
    engine::GameObject* opponent = game::Opponentspawnpoint_myown::Opponent.get();
    // The fallen opponent keeps its zero hit points during the three-second wait; without waiting_
    // each of those frames would count it again.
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
    // Set before the direct Awake call, so the spawn point already finds the flag true when it
    // runs.
    game::Opponentspawnpoint_myown::isGameOver = true;
    if (auto* spawn = game::Opponentspawnpoint_myown::instance.get()) spawn->Awake();
}

}  // namespace content

// Timings after a fall: the deciding fall shows win or lose at +2 s, and at +5 s the next round
// loads or the result screen opens. The result screens ask for their interstitial once each
// until the pause panel's Restart re-arms them, 2 s after they open.
#include "game/HealthBar.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "game/EnemyAI.h"
#include "game/FightAdCalls.h"
#include "game/GlobalScripts.h"
#include "game/Opponentspawnpoint_myown.h"
#include "game/OutcomeAd.h"
#include "kit/HealthSystem.h"
#include "kit/UIManager.h"

namespace game {

namespace {

constexpr const char* kFightScene = "Game_myown";

// Unassigned references are skipped, so a bar without banners or score texts can run the same
// steps as the one that has them.
void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void HealthBar::Awake() { wake(); }

// Also called from Reload and FightSceneStarted, because an object that survives the scene load
// gets no second Awake. The last bar to pass here is the one both instance references point to.
void HealthBar::wake() {
    instance = this;
    OpponentNameDisplay::instance = this;
    RoundText();
}

void HealthBar::Start() {
    // The opponent's slider stays hidden until UpdateHealth gets the first health change of an
    // enemy.
    if (HpSlider) HpSlider->gameObject().SetActive(isPlayer);
}

void HealthBar::OnEnable() {
    // The listener captures this bar and the event is shared by all fighters, so the id is kept
    // for OnDisable to remove exactly this one.
    listener_ = kit::HealthSystem::onHealthChange.AddListener(
        [this](float fraction, engine::GameObject* go) { UpdateHealth(fraction, go); });
}

void HealthBar::OnDisable() {
    kit::HealthSystem::onHealthChange.RemoveListener(listener_);
    listener_ = 0;
}

bool HealthBar::keepsRounds() const { return Rounds || Round2 || Round3 || player || Opponent; }

// ForRound is the number of falls so far: 0 shows Rounds, 1 Round2, 2 Round3, and a higher value
// no round banner. Two seconds later Destroy1 swaps the banner for Fight, and two seconds after
// that Destroy2 clears it.
void HealthBar::RoundText() {
    if (ForRound == 0) show(Rounds, true);
    if (ForRound == 1) show(Round2, true);
    if (ForRound == 2) show(Round3, true);
    Invoke("Destroy1", 2.0f, [this] { Destroy1(); });
}

void HealthBar::Destroy1() {
    show(Rounds, false);
    show(Round2, false);
    show(Round3, false);
    show(Fight, true);
    Invoke("Destroy2", 2.0f, [this] { Destroy2(); });
}

// The common end of the opening banners and of WIN and LOSE, so it hides whatever any of them may
// have shown.
void HealthBar::Destroy2() {
    show(lose, false);
    show(win, false);
    show(Fight, false);
    show(KO, false);
}

void HealthBar::HideOnDestroy() {
    if (HpSlider) HpSlider->gameObject().SetActive(false);
    setText(nameField, "");
}

void HealthBar::UpdateHealth(float percentage, engine::GameObject* go) {
    if (!go) return;
    const bool playerFighter = go->CompareTag("Player");
    const bool enemyFighter = go->CompareTag("Enemy");
    if (isPlayer && playerFighter && HpSlider) HpSlider->SetValue(percentage);
    if (!isPlayer && enemyFighter) {
        if (HpSlider) {
            HpSlider->gameObject().SetActive(true);
            HpSlider->SetValue(percentage);
        }
        if (auto* ai = go->GetComponent<EnemyAI>()) setText(nameField, ai->enemyName);
        // The name and the empty slider stay for two seconds after the fall before they go.
        if (percentage == 0.0f) Invoke("HideOnDestroy", 2.0f, [this] { HideOnDestroy(); });
    }

    // The comparison is exact: a tiny positive fraction is not a fall. Everything below runs for
    // falls, and on a round-keeping bar only.
    if (percentage != 0.0f || !keepsRounds()) return;
    // The counters are named after the fighter that fell, so RoundcounterEnemy is the player's
    // score. It goes to the Opponent text, and RoundcounterPlayer to the player text.
    if (enemyFighter) {
        ++RoundcounterEnemy;
        engine::Debug::Log("EnemyRound" + std::to_string(RoundcounterEnemy));
    } else if (playerFighter) {
        ++RoundcounterPlayer;
        engine::Debug::Log("playerRound" + std::to_string(RoundcounterPlayer));
    }
    if (enemyFighter || playerFighter) {
        setText(Opponent, std::to_string(RoundcounterEnemy));
        setText(player, std::to_string(RoundcounterPlayer));
    }
    show(KO, true);
    Invoke("HideKO", 2.0f, [this] { show(KO, false); });
    // On a side's second fall the banner comes at +2 s, as KO goes, and Destroy2 takes it away at
    // +4 s, before Round acts at +5 s.
    if (enemyFighter && RoundcounterEnemy == 2) Invoke("WIN", 2.0f, [this] { WIN(); });
    if (playerFighter && RoundcounterPlayer == 2) Invoke("LOSE", 2.0f, [this] { LOSE(); });
    ++ForRound;
    Invoke("Round", 5.0f, [this] { Round(); });
}

void HealthBar::WIN() {
    show(win, true);
    Invoke("Destroy2", 2.0f, [this] { Destroy2(); });
}

void HealthBar::LOSE() {
    show(lose, true);
    Invoke("Destroy2", 2.0f, [this] { Destroy2(); });
}

void HealthBar::Round() {
    // Tested before the scores, so a sixth fall without a reset reloads the fight whatever the
    // counters say.
    if (ForRound > 5) {
        engine::Debug::Log("F3");
        Reload();
        return;
    }
    // A 2-1 fight ends here with ForRound at 3, while 1-1 falls through to another Reload.
    // resetFight has already cleared the counters when the last two log lines print them, so a
    // decided fight logs 0 and 0.
    if (RoundcounterEnemy == 2) {
        playersuccess();
        resetFight();
        engine::Debug::Log("P");
    } else if (RoundcounterPlayer == 2) {
        OpponentSuccess();
        resetFight();
        engine::Debug::Log("E");
    } else {
        Reload();
        engine::Debug::Log("F");
    }
    engine::Debug::Log("Enmey" + std::to_string(RoundcounterEnemy));
    engine::Debug::Log("Player" + std::to_string(RoundcounterPlayer));
}

void HealthBar::resetFight() {
    resetScore();
    Opponentspawnpoint_myown::isGameOver = true;
}

// Starts no banners itself. It sets bannersDue_, and the next FightSceneStarted shows them once
// the new fight is there.
void HealthBar::resetScore() {
    RoundcounterEnemy = 0;
    RoundcounterPlayer = 0;
    ForRound = 0;
    healthOffered = false;
    setText(Opponent, "0");
    setText(player, "0");
    bannersDue_ = true;
}

void HealthBar::FightSceneStarted() {
    for (HealthBar* bar : engine::FindObjectsOfType<HealthBar>(true)) {
        if (!bar->bannersDue_) continue;
        bar->bannersDue_ = false;
        // Timers left from the last fight go first; a late Destroy1 or Destroy2 would otherwise
        // change the fresh banners. With bannersDue_ already cleared, a second call for the same
        // fight skips this bar.
        bar->CancelInvoke();
        bar->Destroy2();
        bar->wake();
    }
}

void HealthBar::Rematch() {
    for (HealthBar* bar : engine::FindObjectsOfType<HealthBar>(true)) {
        // This also drops a pending Round, which would otherwise reload the scene or open a result
        // screen after the score was cleared.
        bar->CancelInvoke();
        if (bar->keepsRounds()) bar->resetScore();
    }
}

void HealthBar::Reload() {
    engine::SceneManager::LoadScene(kFightScene);
    // Between rounds bannersDue_ is false and FightSceneStarted passes this bar over, so this
    // delayed wake is what shows the next round's banner.
    Invoke("Awake", 1.0f, [this] { wake(); });
}

void HealthBar::showScreen(const std::string& name) {
    auto* screens = engine::FindObjectOfType<kit::UIManager>();
    if (!screens) return;
    if (!screens->FindMenu(name)) {
        // Logged by the manager; no interstitial for a screen that is not there.
        screens->ShowMenu(name);
        return;
    }
    screens->ShowMenu(name);
    // A reference to the shared flag, so clearing it below holds for later openings of the same
    // screen too.
    bool& guard = name == "LevelComplete" ? GlobalScripts::checksucccess : GlobalScripts::checkfail;
    // Hosted by the screen manager, which stays up: this bar is hidden with the HUD.
    if (guard) screens->StartCoroutine(OutcomeAd::Request(engine::Ref<engine::GameObject>(screens->FindMenu(name))));
    guard = false;
}

void HealthBar::playersuccess() { showScreen("LevelComplete"); }
void HealthBar::OpponentSuccess() { showScreen("GameOver"); }

void HealthBar::OppName() {
    Opponentspawnpoint_myown* spawn = Opponentspawnpoint_myown::instance.get();
    if (!spawn) return;
    int superheros = engine::PlayerPrefs::GetInt("Superheros");
    int robot = engine::PlayerPrefs::GetInt("Robot");
    const std::vector<engine::BlueprintRef>* list = nullptr;
    // Exactly one of the two settings must be 1: Superheros takes the Robot list, Robot takes the
    // Heros list. With both or neither set, or an index outside the list (a list of three accepts
    // 0 to 2), the label keeps its text.
    if (superheros == 1 && robot == 0) list = &spawn->Robot;
    if (superheros == 0 && robot == 1) list = &spawn->Heros;
    if (!list || spawn->index < 0 || spawn->index >= static_cast<int>(list->size())) return;
    if (engine::BlueprintRef b = (*list)[static_cast<std::size_t>(spawn->index)]) setText(Opponentname, b->name);
}

}  // namespace game

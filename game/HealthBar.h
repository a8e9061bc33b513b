// A health bar of the fight's HUD and the round keeper. Every bar shows its fighter's health
// (the player's bar, or the opponent's with its name); the bar that carries the round banners
// and score texts also counts the falls, shows the round, fight, win and lose banners, and five
// seconds after each fall reloads the fight for the next round or opens "LevelComplete" or
// "GameOver". The HUD survives scene loads, so the counters carry from round to round.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/OpponentNameDisplay.h"

namespace game {

class HealthBar : public engine::MonoBehaviour, public OpponentNameDisplay {
public:
    static inline engine::Ref<HealthBar> instance;

    engine::Ref<engine::Text> nameField;
    engine::Ref<engine::GameObject> Rounds;
    engine::Ref<engine::GameObject> Round2;
    engine::Ref<engine::GameObject> Round3;
    engine::Ref<engine::Text> Opponentname;
    engine::Ref<engine::Text> player;    // rounds won by the opponent (player falls)
    engine::Ref<engine::Text> Opponent;  // rounds won by the player (opponent falls)
    engine::Ref<engine::GameObject> Fight;
    engine::Ref<engine::GameObject> win;
    engine::Ref<engine::GameObject> lose;
    // "K.O.": shown for two seconds at every fall, before the win or lose banner of a decided fight.
    engine::Ref<engine::GameObject> KO;
    engine::Ref<engine::Slider> HpSlider;
    bool isPlayer = false;

    int RoundcounterEnemy = 0;
    int RoundcounterPlayer = 0;
    int ForRound = 0;
    // The fight's health offer has come up (once per fight; a new fight or a rematch clears it).
    bool healthOffered = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateHealth(float percentage, engine::GameObject* go);
    void RoundText();
    void Round();
    void WIN();
    void LOSE();
    void Destroy1();
    void Destroy2();
    void HideOnDestroy();
    void Reload();
    void playersuccess();
    void OpponentSuccess();
    void OppName() override;

    // Every load of the fight scene calls it as the fight starts: the first load after a decided
    // fight (or a rematch) shows the round banners again, since the surviving interface does not
    // wake for it.
    static void FightSceneStarted();
    // The time's-up panel's FIGHT AGAIN: the same opponent, the score back to 0-0, round 1.
    static void Rematch();

    // A bar keeps the rounds when it carries the banners or the score texts; a plain bar only
    // shows health, so each fall is counted once however many bars the HUD has.
    bool keepsRounds() const;

private:
    void wake();
    void showScreen(const std::string& name);
    void resetFight();
    void resetScore();
    int listener_ = 0;
    bool bannersDue_ = false;  // the next fight scene start opens a fresh fight's banners
};

}  // namespace game

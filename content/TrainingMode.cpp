// The round keeper never sees a fall here: health refills before it can reach 0.
#include "content/TrainingMode.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/EnemyAI.h"
#include "game/FightEvents.h"
#include "game/My_PlayerCombat.h"
#include "game/TimeController.h"
#include "kit/HealthSystem.h"
#include "kit/InputManager.h"

namespace content {

namespace {

using engine::GameObject;

// Decides what counts as a blow for the frame count: entering one of these states starts a move in
// LateUpdate, and any other state leaves no move under way.
bool isMoveState(game::UNITSTATE s) {
    using game::UNITSTATE;
    return s == UNITSTATE::PUNCH || s == UNITSTATE::KICK || s == UNITSTATE::JUMPKICK || s == UNITSTATE::GROUNDPUNCH ||
           s == UNITSTATE::GROUNDKICK || s == UNITSTATE::USEWEAPON;
}

game::My_PlayerCombat* playerCombat() {
    GameObject* player = GameObject::FindWithTag("Player");
    return player ? player->GetComponent<game::My_PlayerCombat>() : nullptr;
}

// Looks the opponent up afresh on each call, so no pointer outlives the fighter; null covers both
// a missing object and one without the component.
game::EnemyAI* opponentAI() {
    GameObject* opponent = GameObject::FindWithTag("Enemy");
    return opponent ? opponent->GetComponent<game::EnemyAI>() : nullptr;
}

}  // namespace

const char* TrainingMode::ModeName(TrainingOpponent mode) {
    switch (mode) {
        case TrainingOpponent::Stand:
            return "STAND";
        case TrainingOpponent::Block:
            return "BLOCK";
        case TrainingOpponent::Fight:
            return "FIGHT";
    }
    return "STAND";
}

void TrainingMode::SetOpponentMode(TrainingOpponent mode) {
    mode_ = mode;
    applyOpponentMode();
    if (modeLabel) modeLabel->text = std::string("OPPONENT: ") + ModeName(mode_);
}

void TrainingMode::NextOpponentMode() {
    // Steps through the enumerators and wraps: Stand 0 to Block 1 to Fight 2 to Stand 0. The 3 has
    // to match the number of modes in TrainingOpponent.
    SetOpponentMode(static_cast<TrainingOpponent>((static_cast<int>(mode_) + 1) % 3));
}

void TrainingMode::Start() {
    // No round clock in the training ring.
    if (auto* clock = engine::FindObjectOfType<game::TimeController>()) clock->SetEnabled(false);
    SetOpponentMode(mode_);
    showReadout();
}

void TrainingMode::OnEnable() {
    // The callbacks capture this, so their ids are kept for OnDisable, which has to take them off
    // before the component goes away.
    eventListener_ = game::FightEvents::onFightEvent.AddListener([this](const game::FightEvent& e) { onEvent(e); });
    if (auto* input = engine::FindObjectOfType<kit::InputManager>()) {
        combatListener_ = input->onCombatInput.AddListener([this](kit::CombatAction a) {
            switch (a) {
                case kit::CombatAction::PUNCH:
                    pushInput("P");
                    break;
                case kit::CombatAction::KICK:
                    pushInput("K");
                    break;
                case kit::CombatAction::JUMP:
                    pushInput("J");
                    break;
                case kit::CombatAction::DEFEND:
                    pushInput("B");
                    break;
                default:
                    break;
            }
        });
        moveListener_ = input->onInputEvent.AddListener([this](engine::Vector2 v) {
            int x = v.x > 0.3f ? 1 : (v.x < -0.3f ? -1 : 0);
            // Logs a direction only when it changes: a stick held right gives one arrow, and a
            // second one needs a return to the dead zone (-0.3 to 0.3) or a turn to the left in
            // between.
            if (x != 0 && x != lastMoveX_) pushInput(x > 0 ? "→" : "←");
            lastMoveX_ = x;
        });
    }
}

void TrainingMode::OnDisable() {
    game::FightEvents::onFightEvent.RemoveListener(eventListener_);
    if (auto* input = engine::FindObjectOfType<kit::InputManager>()) {
        input->onCombatInput.RemoveListener(combatListener_);
        input->onInputEvent.RemoveListener(moveListener_);
    }
}

void TrainingMode::pushInput(const std::string& input) {
    // The newest entry goes to the back and the oldest drops off the front, so an eleventh input
    // pushes out the first.
    inputs_.push_back(input);
    while (inputs_.size() > kInputsShown) inputs_.pop_front();
    showReadout();
}

void TrainingMode::onEvent(const game::FightEvent& e) {
    if (e.kind != game::FightEventKind::Hit && e.kind != game::FightEventKind::Block) return;
    // Set before the test for the player, so blows by the opponent also put off the quiet refill.
    lastHitTime_ = engine::Time::time;
    GameObject* player = GameObject::FindWithTag("Player");
    if (!player || e.by != player || !e.move) return;
    // The reset also puts recovery back to -1, which LateUpdate reads as still to be measured.
    last_ = {};
    last_.move = e.move->animTrigger;
    last_.damage = e.damage;
    last_.blocked = e.kind == game::FightEventKind::Block;
    impactFrame_ = engine::Time::frameCount;
    // Counts the frames before the blow landed: a move first seen on frame 100 that hits on frame
    // 108 has a start-up of 8. With no known first frame it shows 0.
    last_.startup = moveStart_ >= 0 ? impactFrame_ - moveStart_ : 0;
    last_.active = 1;
    hasHit_ = true;
    showReadout();
}

void TrainingMode::Update() {
    // Repeated every frame, so an opponent that enters the ring after Start still gets the chosen
    // mode.
    applyOpponentMode();
    refill();
    if (auto* clock = engine::FindObjectOfType<game::TimeController>())
        if (clock->timeTM) clock->timeTM->text = "--:--";
}

// Sampled after the frame's animation events, as the trace samples the end of the frame.
void TrainingMode::LateUpdate() {
    game::My_PlayerCombat* combat = playerCombat();
    if (!combat) return;
    const game::UNITSTATE s = combat->state();
    const int frame = engine::Time::frameCount;
    // A change of state closes the old move before the new one opens, because the recovery count
    // needs the old impact frame.
    if (s != moveState_) {
        if (impactFrame_ >= 0 && hasHit_ && last_.recovery < 0) {
            // Leaves out both the impact frame and the first frame of the new state: a hit on 108
            // and a new state on 120 give 11, frames 109 to 119. Clearing impactFrame_ afterwards
            // keeps the count from being taken twice.
            last_.recovery = frame - impactFrame_ - 1;
            impactFrame_ = -1;
            showReadout();
        }
        moveStart_ = isMoveState(s) ? frame : -1;
        moveState_ = s;
    } else if (isMoveState(s) && combat->lastAttackTime == engine::Time::time && moveStart_ != frame) {
        // The next move of a chain, in the same state: a new first frame.
        if (impactFrame_ >= 0 && hasHit_ && last_.recovery < 0) {
            last_.recovery = frame - impactFrame_ - 1;
            impactFrame_ = -1;
            showReadout();
        }
        // Without this restart, the start-up of a chained blow would be counted from the first
        // blow of the chain.
        moveStart_ = frame;
    }
}

void TrainingMode::applyOpponentMode() {
    game::EnemyAI* ai = opponentAI();
    if (!ai) return;
    // Below zero means not read yet. The opponent's own chance has to be saved before Block
    // overwrites it with 100, or the other modes would have nothing to go back to.
    if (opponentDefendChance_ < 0.0f) opponentDefendChance_ = ai->defendChance;
    ai->defendChance = mode_ == TrainingOpponent::Block ? 100.0f : opponentDefendChance_;
    // Standing and blocking opponents take no decisions; the opening freeze still holds a fight.
    ai->enableAI = mode_ == TrainingOpponent::Fight;
}

void TrainingMode::refill() {
    // lastHitTime_ starts at -100, so the ring counts as quiet before the first blow.
    const bool quiet = engine::Time::time - lastHitTime_ >= kRefillAfter;
    for (const char* tag : {"Player", "Enemy"}) {
        GameObject* fighter = GameObject::FindWithTag(tag);
        auto* health = fighter ? fighter->GetComponent<kit::HealthSystem>() : nullptr;
        // A fighter at 0 or less is left alone, so this never brings back one already beaten.
        if (!health || health->CurrentHp <= 0 || health->CurrentHp >= health->MaxHp) continue;
        // With a maximum of 100, health of 39 refills at once while 40 waits for the quiet moment.
        // The amount passed is the missing health as a negative number, here -61.
        if (quiet || static_cast<float>(health->CurrentHp) < kRefillBelow * static_cast<float>(health->MaxHp))
            health->SubstractHealth(health->CurrentHp - health->MaxHp);
    }
}

// Rebuilds both lines from the stored state, so callers change the fields first and then call
// this. Each label may be unset on its own.
void TrainingMode::showReadout() {
    if (hitLabel) {
        if (!hasHit_) {
            hitLabel->text = "LAST HIT: -";
        } else {
            // Shows a dash for recovery from the moment of impact until LateUpdate has counted it
            // and calls again.
            std::string text = last_.move + (last_.blocked ? " (BLOCKED)" : "") + "  DAMAGE " +
                               std::to_string(last_.damage) + "  FRAMES: START-UP " + std::to_string(last_.startup) +
                               " ACTIVE " + std::to_string(last_.active) + " RECOVERY " +
                               (last_.recovery < 0 ? std::string("-") : std::to_string(last_.recovery));
            hitLabel->text = text;
        }
    }
    if (inputsLabel) {
        std::string row = "INPUTS:";
        for (const std::string& i : inputs_) row += " " + i;
        inputsLabel->text = row;
    }
}

}  // namespace content

// The training ring: no round clock, health that refills, an opponent that stands, blocks or
// fights (at the level in force), and a readout of the player's last landed or blocked blow —
// its move, damage, and start-up, active and recovery frames, counted the way the frame trace
// shows them — with a row of the last inputs pressed (keys, pads and on-screen buttons alike).
//
// Frames: the move's first frame is the first whose player state is the move's state; the active
// frame is the one whose hit test landed (the trace's "hit" or "block" event); recovery frames
// follow it until the first frame in another state.
#pragma once

#include <deque>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/UNITSTATE.h"

namespace game {
struct FightEvent;
}  // namespace game

namespace content {

enum class TrainingOpponent { Stand, Block, Fight };

class TrainingMode : public engine::MonoBehaviour {
public:
    struct HitReadout {
        std::string move;  // the move's animation trigger, e.g. "Punch1"
        int damage = 0;
        int startup = 0;
        int active = 0;
        int recovery = -1;  // -1 while the move is still under way
        bool blocked = false;
    };

    // Health below this share refills at once; any missing health refills after a quiet moment.
    static constexpr float kRefillBelow = 0.4f;
    static constexpr float kRefillAfter = 1.5f;
    static constexpr std::size_t kInputsShown = 10;

    engine::Ref<engine::Text> modeLabel;
    engine::Ref<engine::Text> hitLabel;
    engine::Ref<engine::Text> inputsLabel;

    void SetOpponentMode(TrainingOpponent mode);
    TrainingOpponent opponentMode() const { return mode_; }
    void NextOpponentMode();
    const HitReadout& lastHit() const { return last_; }
    bool hasHit() const { return hasHit_; }
    const std::deque<std::string>& inputs() const { return inputs_; }

    static const char* ModeName(TrainingOpponent mode);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void onEvent(const game::FightEvent& e);
    void pushInput(const std::string& input);
    void applyOpponentMode();
    void refill();
    void showReadout();

    TrainingOpponent mode_ = TrainingOpponent::Stand;
    int eventListener_ = 0;
    int combatListener_ = 0;
    int moveListener_ = 0;
    int lastMoveX_ = 0;
    // The player's move under way: its state and first frame; the frame of its landed hit.
    game::UNITSTATE moveState_ = game::UNITSTATE::IDLE;
    int moveStart_ = -1;
    int impactFrame_ = -1;
    float lastHitTime_ = -100.0f;
    float opponentDefendChance_ = -1.0f;
    HitReadout last_;
    bool hasHit_ = false;
    std::deque<std::string> inputs_;
};

}  // namespace content

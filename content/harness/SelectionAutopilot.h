// The autopilot's part around the fight itself: on the character selection screen it closes the
// help, picks a line-up and a fighter and continues, by taps through the pointer as a player's
// finger would (so a record of the run holds them); during the fight it
// keeps the round score from the falls and, once a fight is decided (the success or failure
// screen opens), logs "autopilot: fight won 2-1 against <display name>" or
// "autopilot: fight lost 0-2 against <display name>" (the player's rounds first). A moment later it goes on as a player
// would: Next on the success screen starts the next fight; a tap on the failure screen fights again.
// Given a fighter's id it always picks that fighter (and its line-up) instead of drawing one.
#pragma once

#include <optional>
#include <random>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

class SelectionAutopilot : public engine::EngineSystem {
public:
    explicit SelectionAutopilot(unsigned seed = 11, std::string fighter = "");
    ~SelectionAutopilot() override;
    SelectionAutopilot(const SelectionAutopilot&) = delete;
    SelectionAutopilot& operator=(const SelectionAutopilot&) = delete;

    void EndFrame() override;

    int roundsWon() const { return won_; }
    int roundsLost() const { return lost_; }

private:
    void onHealthChange(float fraction, engine::GameObject* fighter);
    void onSelectionScreen();
    void watchResult();
    void leaveResult();

    int listener_ = 0;
    std::minstd_rand random_;
    std::string fighter_;  // the fighter's id to pick; empty: drawn
    int won_ = 0;
    int lost_ = 0;
    bool reported_ = false;
    std::string opponentName_;  // of the fight's last fall
    int step_ = 0;
    // This fight's draws, kept until their tap takes.
    std::optional<bool> heroes_;
    std::string pick_;
    float nextActionAt_ = -1.0f;
    // The result screen to leave once it has been looked at (empty: none), and when to tap.
    const char* leave_ = nullptr;
    float leaveAt_ = 0.0f;
};

}  // namespace content

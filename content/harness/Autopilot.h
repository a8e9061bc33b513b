// Plays the player's side of a fight unattended, through the keyboard as a person would: it
// walks up to the opponent, punches and kicks in chains, sometimes blocks an attack that is
// coming and sometimes jumps in with a kick. Keys are injected for the next frame's input step,
// so the fighter reads them from the input manager like any other key presses.
//
// That is the expert. The novice (NovicePlayer) plays as a person new to the game; the idle
// player presses nothing.
//
// It also reports every round and every fall: "autopilot: round N against <display name>" when a
// round's opponent enters the ring, and when a fighter's hit points reach 0
// "autopilot: <display name> fell at <seconds> s", the seconds of game time since the scene
// loaded with one decimal.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "content/harness/NovicePlayer.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

enum class AutopilotKind { Expert, Novice, Idle };

class Autopilot : public engine::EngineSystem {
public:
    // "expert", "novice", "idle"; nullopt for another name.
    static std::optional<AutopilotKind> KindNamed(const std::string& name);

    struct Fall {
        std::string fighter;
        float seconds;
    };

    explicit Autopilot(unsigned seed = 7, AutopilotKind kind = AutopilotKind::Expert);
    ~Autopilot() override;
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    // After the frame: decides what to press in the next one.
    void EndFrame() override;

    const std::vector<Fall>& falls() const { return falls_; }
    // The name a fall is reported under: the opponent's display name, the fighter's roster name,
    // else the object's name.
    static std::string DisplayNameOf(const engine::GameObject& fighter);

private:
    void onHealthChange(float fraction, engine::GameObject* fighter);
    void reportRound(engine::GameObject& opponent);
    void decide(engine::GameObject& player, engine::GameObject& opponent, std::set<engine::KeyCode>& hold);
    void decideAsNovice(engine::GameObject& player, engine::GameObject& opponent, std::set<engine::KeyCode>& hold);
    void releaseAllBut(const std::set<engine::KeyCode>& hold);
    float chance();

    AutopilotKind kind_;
    int listener_ = 0;
    std::vector<Fall> falls_;
    engine::Ref<engine::GameObject> roundOpponent_;
    std::unique_ptr<NovicePlayer> novice_;
    std::set<engine::KeyCode> held_;
    std::minstd_rand random_;
    // Combat rhythm, in seconds of game time.
    float nextStrikeAt_ = 0.0f;
    int strikeStep_ = 0;
    float defendFrom_ = 0.0f;
    float defendUntil_ = 0.0f;
    float nextJumpAt_ = 8.0f;
    float jumpKickAt_ = -1.0f;
    bool opponentWasAttacking_ = false;
    int facing_ = 0;  // sign of the last sideways key: +1 towards world +x, -1 towards world -x
};

}  // namespace content

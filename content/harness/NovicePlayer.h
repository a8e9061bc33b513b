// The player's side as a person new to the game plays it: what it sees reaches its hands after a
// reaction time of 0.3 to 0.6 s (drawn anew for each thing it reacts to), it presses at most four
// buttons in any second, walks in and attacks with single presses and short chains, and blocks
// rarely and late: only after it was hit, never on seeing an attack start.
#pragma once

#include <deque>
#include <random>
#include <set>
#include <vector>

#include "engine/input/KeyCode.h"

namespace content {

class NovicePlayer {
public:
    static constexpr float kMinReaction = 0.3f;
    static constexpr float kMaxReaction = 0.6f;
    static constexpr int kMaxPressesPerSecond = 4;

    // What the player can see on the screen in one frame.
    struct View {
        float now = 0.0f;  // seconds of game time
        float dx = 0.0f;   // opponent x minus player x
        float dz = 0.0f;   // opponent z minus player z
        int playerHp = 0;  // the player's own bar
    };
    // Keys to hold this frame and keys to tap once.
    struct Hands {
        std::set<engine::KeyCode> hold;
        std::vector<engine::KeyCode> taps;
    };

    explicit NovicePlayer(unsigned seed);

    // The keys for the next frame. `held` are the keys held now (pressing a key that is not held
    // takes one of the second's presses; keeping one held takes none).
    Hands Decide(const View& view, const std::set<engine::KeyCode>& held);
    // Forgets the round: a new round starts from a fresh look.
    void Reset();

private:
    float reaction();
    bool canPress(float now) const;
    void pressed(float now);
    const View* seen(float now) const;

    std::minstd_rand random_;
    std::deque<View> seenViews_;  // what it has seen, oldest first
    std::deque<float> presses_;   // times of the last presses
    int lastHp_ = -1;
    float guardFrom_ = -1.0f;
    float guardUntil_ = -1.0f;
    float delay_ = 0.45f;      // the reaction time of what it looks at now
    float nextLookAt_ = 0.0f;  // when a new reaction time is drawn
    float nextAttackAt_ = 0.0f;
    int chainLeft_ = 0;
    engine::KeyCode chainKey_ = engine::KeyCode::J;
    float turnUntil_ = -1.0f;
    int facing_ = 0;  // sign of the last sideways key: +1 towards world +x, -1 towards world -x
};

}  // namespace content

// Reactions come from a look into the past: the decision of each frame is made on what was on
// the screen one reaction time ago. The press limit counts key-downs in the last second, walking
// keys included.
#include "content/harness/NovicePlayer.h"

#include <cmath>

#include "content/harness/detail/SeededRandom.h"

namespace content {

namespace {

using engine::KeyCode;

// A newcomer stands a little too far or too close and does not line up in depth carefully.
constexpr float kReach = 1.05f;
constexpr float kDepthTolerance = 0.35f;
// Short chains: one or two presses of one button, then a look at what happened.
constexpr float kChainGap = 0.3f;
constexpr float kPauseMin = 0.7f;
constexpr float kPauseMax = 1.4f;
// It raises its guard after one hit in five, and holds it for a while.
constexpr float kGuardChance = 0.2f;
constexpr float kGuardSeconds = 0.9f;
// A new reaction time is drawn this often.
constexpr float kLookEvery = 0.5f;

}  // namespace

NovicePlayer::NovicePlayer(unsigned seed) : random_(detail::SeededRandom(seed ^ 0x9e3779b9u)) { delay_ = reaction(); }

float NovicePlayer::reaction() { return std::uniform_real_distribution<float>(kMinReaction, kMaxReaction)(random_); }

void NovicePlayer::Reset() {
    seenViews_.clear();
    lastHp_ = -1;
    guardFrom_ = guardUntil_ = -1.0f;
    chainLeft_ = 0;
    nextAttackAt_ = 0.0f;
    nextLookAt_ = 0.0f;
    turnUntil_ = -1.0f;
    facing_ = 0;
}

bool NovicePlayer::canPress(float now) const {
    int recent = 0;
    for (float t : presses_)
        if (now - t < 1.0f) ++recent;
    return recent < kMaxPressesPerSecond;
}

void NovicePlayer::pressed(float now) {
    presses_.push_back(now);
    while (!presses_.empty() && now - presses_.front() >= 1.0f) presses_.pop_front();
}

const NovicePlayer::View* NovicePlayer::seen(float now) const {
    const View* last = nullptr;
    for (const View& v : seenViews_) {
        if (v.now > now - delay_) break;
        last = &v;
    }
    return last;
}

NovicePlayer::Hands NovicePlayer::Decide(const View& view, const std::set<KeyCode>& held) {
    Hands hands;
    const float now = view.now;
    seenViews_.push_back(view);
    while (seenViews_.size() > 2 && seenViews_[1].now <= now - kMaxReaction - 0.1f) seenViews_.pop_front();
    if (now >= nextLookAt_) {
        delay_ = reaction();
        nextLookAt_ = now + kLookEvery;
    }

    // A hit it felt: now and then it raises its guard, a reaction time later.
    if (lastHp_ >= 0 && view.playerHp < lastHp_ && now >= guardUntil_ &&
        std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < kGuardChance) {
        guardFrom_ = now + reaction();
        guardUntil_ = guardFrom_ + kGuardSeconds;
    }
    lastHp_ = view.playerHp;

    // Every key it would hold; a key not yet held is pressed only while the second has presses left.
    std::set<KeyCode> want;
    auto tap = [&](KeyCode key) {
        if (!canPress(now)) return false;
        hands.taps.push_back(key);
        pressed(now);
        return true;
    };

    const View* v = seen(now);
    if (now >= guardFrom_ && now < guardUntil_) {
        want.insert(KeyCode::L);
    } else if (v) {
        const float dx = v->dx, dz = v->dz;
        const KeyCode towards = dx < 0.0f ? KeyCode::RightArrow : KeyCode::LeftArrow;
        const bool inReach = std::fabs(dx) <= kReach && std::fabs(dz) <= kDepthTolerance;
        if (!inReach || now < turnUntil_) {
            if (std::fabs(dx) > kReach || now < turnUntil_) want.insert(towards);
            if (dz < -kDepthTolerance) want.insert(KeyCode::UpArrow);
            if (dz > kDepthTolerance) want.insert(KeyCode::DownArrow);
            chainLeft_ = 0;
        } else if (now >= nextAttackAt_) {
            // Turned away from the opponent (it walked past): a short press of the way towards it.
            if (facing_ != (dx < 0.0f ? -1 : 1)) {
                turnUntil_ = now + 0.1f;
                want.insert(towards);
            } else {
                if (chainLeft_ == 0) {
                    chainKey_ = std::uniform_int_distribution<int>(0, 2)(random_) == 0 ? KeyCode::K : KeyCode::J;
                    chainLeft_ = std::uniform_int_distribution<int>(1, 2)(random_);
                }
                if (tap(chainKey_)) {
                    --chainLeft_;
                    nextAttackAt_ =
                        now + (chainLeft_ > 0 ? kChainGap
                                              : std::uniform_real_distribution<float>(kPauseMin, kPauseMax)(random_));
                }
            }
        }
    }

    for (KeyCode key : want) {
        bool keep = held.count(key) > 0;
        if (!keep && canPress(now)) {
            pressed(now);
            keep = true;
        }
        if (!keep) continue;
        hands.hold.insert(key);
        if (key == KeyCode::LeftArrow) facing_ = 1;
        if (key == KeyCode::RightArrow) facing_ = -1;
    }
    return hands;
}

}  // namespace content

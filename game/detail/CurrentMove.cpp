/*
 * Holds one move at a time: Begin replaces it, and the first Ready accepted, timed or from the
 * clip, clears active_ so that any further one is refused.
 */
#include "game/detail/CurrentMove.h"

#include <utility>

#include "game/UnitAnimator.h"

namespace game::detail {

void CurrentMove::Abandon(UnitAnimator* animator) {
    if (active_ && animator && !trigger_.empty() && animator->IsTriggerSet(trigger_))
        animator->ResetAnimatorTrigger(trigger_);
    active_ = false;
}

std::uint64_t CurrentMove::Begin(UNITSTATE state, std::string trigger, bool endsWithClip, UnitAnimator* animator) {
    // Must come before trigger_ is overwritten, since it withdraws the old move's trigger by name.
    Abandon(animator);
    ++serial_;
    active_ = true;
    state_ = state;
    trigger_ = std::move(trigger);
    endsWithClip_ = endsWithClip;
    return serial_;
}

bool CurrentMove::TakeTimerReady(std::uint64_t serial, UNITSTATE now) {
    // The state alone is not enough: if punch 4 is followed by punch 5, the late timer of 4 still
    // finds PUNCH, and only the serial refuses it.
    if (!active_ || serial != serial_ || now != state_) return false;
    active_ = false;
    return true;
}

bool CurrentMove::TakeClipReady(UNITSTATE now, const UnitAnimator* animator) {
    if (!active_ || !endsWithClip_ || now != state_) return false;
    if (animator && !trigger_.empty() && animator->IsTriggerSet(trigger_)) return false;
    active_ = false;
    return true;
}

}  // namespace game::detail

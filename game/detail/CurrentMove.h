// Which move a fighter is in, so that a "Ready" ends only the move it belongs to. Every move, and
// every timed reaction that a delayed Ready ends (a hit, a stand-up), begins here and gets a
// serial number; its delayed Ready carries that number. A clip's "Ready" names no move: it is
// taken as the current move's only while the fighter is still in that move's state and the
// animator has taken the move's trigger. Before the trigger is taken the animator still plays,
// and fires the events of, the clip before; that clip's "Ready" is stale.
#pragma once

#include <cstdint>
#include <string>

#include "game/UNITSTATE.h"

namespace game {
class UnitAnimator;
}  // namespace game

namespace game::detail {

class CurrentMove {
public:
    // A move begins in `state`, played by the animator trigger `trigger` (empty: no clip of its
    // own). `endsWithClip`: the clip's own "Ready" may end it (attacks, the opponent's block);
    // reactions end only by their delayed Ready. A move it interrupts whose trigger `animator`
    // has not taken yet is withdrawn there, so that its clip never plays (nor hits) afterwards.
    // Returns the move's serial.
    std::uint64_t Begin(UNITSTATE state, std::string trigger, bool endsWithClip, UnitAnimator* animator);
    // The fighter left its moves by other means (a knock-down, death): the move's trigger is
    // withdrawn as above and no Ready ends anything until the next Begin.
    void Abandon(UnitAnimator* animator);

    // The delayed Ready of move `serial` is due: true when that move is still running and the
    // fighter is still in its state. The move is then over.
    bool TakeTimerReady(std::uint64_t serial, UNITSTATE now);
    // The clip's "Ready" arrived: true when it ends the current move (see above). The move is
    // then over.
    bool TakeClipReady(UNITSTATE now, const UnitAnimator* animator);

    std::uint64_t serial() const { return serial_; }
    bool active() const { return active_; }
    UNITSTATE state() const { return state_; }

private:
    std::uint64_t serial_ = 0;
    bool active_ = false;
    UNITSTATE state_ = UNITSTATE::IDLE;
    std::string trigger_;
    bool endsWithClip_ = false;
};

}  // namespace game::detail

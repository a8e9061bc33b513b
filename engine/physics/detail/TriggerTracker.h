// Trigger pairs from one physics step to the next: which pairs began, lasted or ended, and the
// delivery of OnTriggerEnter/Stay/Exit to the components of both sides.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/Object.h"

namespace engine {
class Collider;
}

namespace engine::detail {

class TriggerTracker {
public:
    // Records that `a` and `b` overlap in this step (either order, repeats are fine).
    void overlap(Collider& a, Collider& b);
    // Compares this step's overlaps with the last step's and delivers the events.
    void finishStep();
    // `c` is being destroyed: its pairs end now, and the other sides get OnTriggerExit.
    void forget(Collider& c);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        // Enter has been delivered, so an exit is owed.
        bool entered = false;
    };
    enum class Event { Enter, Stay, Exit };

    // Objects destroyed this frame still hear the step's events, as they still run FixedUpdate;
    // while objects are being freed (skipDoomed) the doomed ones hear nothing.
    static void deliver(Event e, Collider& self, Collider& other, bool skipDoomed);
    static void deliverBoth(Event e, const Ref<Collider>& a, const Ref<Collider>& b);

    std::map<Key, Pair> pairs_;
    std::map<Key, Pair> current_;
};

}  // namespace engine::detail

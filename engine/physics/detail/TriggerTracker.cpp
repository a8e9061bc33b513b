/*
 * Overlaps gathered during a step in current_ are compared by finishStep with pairs_, those of the
 * step before, to work out enters, stays and exits. The events are listed first and delivered only
 * after the maps are swapped, since a callback can lead to forget, which edits pairs_. The entered
 * flag travels with a pair from step to step and decides whether an exit is sent.
 */
#include "engine/physics/detail/TriggerTracker.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine::detail {

void TriggerTracker::overlap(Collider& a, Collider& b) {
    Collider* first = &a;
    Collider* second = &b;
    // Ordering by instance ID gives both argument orders one key: (9, 4) and (4, 9) both become
    // {4, 9}, so a repeat is dropped below.
    if (first->GetInstanceID() > second->GetInstanceID()) std::swap(first, second);
    Key key{first->GetInstanceID(), second->GetInstanceID()};
    if (current_.count(key)) return;
    current_.emplace(key, Pair{Ref<Collider>(first), Ref<Collider>(second), false});
}

void TriggerTracker::finishStep() {
    struct Pending {
        Event event;
        Key key;
        Ref<Collider> a;
        Ref<Collider> b;
    };
    std::vector<Pending> events;
    for (auto& [key, pair] : pairs_) {
        auto now = current_.find(key);
        if (now == current_.end()) {
            if (pair.entered) events.push_back({Event::Exit, key, pair.a, pair.b});
        } else {
            // Carries the flag over, so a pair that has entered gives Stay rather than a second
            // Enter.
            now->second.entered = pair.entered;
        }
    }
    for (auto& [key, pair] : current_)
        events.push_back({pair.entered ? Event::Stay : Event::Enter, key, pair.a, pair.b});
    pairs_.swap(current_);
    current_.clear();

    // Callbacks may destroy, deactivate or create colliders; every call re-checks both sides.
    for (auto& e : events) {
        if (!e.a || !e.b) continue;
        if (e.event == Event::Enter) {
            auto it = pairs_.find(e.key);
            if (it == pairs_.end()) continue;  // ended by a destroy during an earlier callback
            // Set before delivery, so that if an Enter callback destroys one side, forget already
            // sees the exit as owed.
            it->second.entered = true;
        }
        deliverBoth(e.event, e.a, e.b);
    }
}

void TriggerTracker::forget(Collider& c) {
    // Erasing comes first and delivery after, because an OnTriggerExit callback may change pairs_
    // and upset the iterator.
    std::vector<Ref<Collider>> others;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        if (p.a.get() == &c || p.b.get() == &c) {
            if (p.entered) others.push_back(p.a.get() == &c ? p.b : p.a);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& other : others)
        if (other) deliver(Event::Exit, *other, c, true);
}

void TriggerTracker::deliverBoth(Event e, const Ref<Collider>& a, const Ref<Collider>& b) {
    if (a && b) deliver(e, *a, *b, false);
    // Tested again because the first side's callbacks may have destroyed either collider.
    if (a && b) deliver(e, *b, *a, false);
}

void TriggerTracker::deliver(Event e, Collider& self, Collider& other, bool skipDoomed) {
    Ref<Collider> otherRef(&other);
    // The components are copied into refs, so a callback that changes the object's list cannot
    // disturb the loop below.
    std::vector<Ref<Component>> targets;
    for (auto& comp : self.gameObject().components()) targets.emplace_back(comp.get());
    for (auto& ref : targets) {
        Component* target = ref.get();
        if (!target || !target->awoken_ || (skipDoomed && target->destroyPending_)) continue;
        // An earlier callback may have destroyed the other collider; the remaining components are
        // then not called.
        if (!otherRef) return;
        switch (e) {
            case Event::Enter:
                target->OnTriggerEnter(other);
                break;
            case Event::Stay:
                target->OnTriggerStay(other);
                break;
            case Event::Exit:
                target->OnTriggerExit(other);
                break;
        }
    }
}

}  // namespace engine::detail

/*
 * Keeps recent decisions in one shared list, oldest first: Record stamps each with unscaled time
 * and drops from the front beyond kKept.
 */
#include "mediation/MediationDecisions.h"

#include "engine/core/Time.h"

namespace mediation {

void MediationDecisions::Record(const std::string& placement, const std::string& network, const std::string& result) {
    last_.push_back({engine::Time::unscaledTimeD, placement, network, result});
    while (last_.size() > kKept) last_.pop_front();
}

const std::deque<MediationDecision>& MediationDecisions::Last() { return last_; }

// Resets the placement being served as well as the list.
void MediationDecisions::Clear() {
    last_.clear();
    placement_.clear();
}

}  // namespace mediation

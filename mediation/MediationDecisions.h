// The manager's recent decisions (placement, network tried, result) for the debugger overlay, and
// the placement being served, which the impression journal stamps on each ad shown.
#pragma once

#include <deque>
#include <string>

namespace mediation {

struct MediationDecision {
    double time;  // seconds of real time since start
    std::string placement;
    std::string network;
    std::string result;  // "shown", "not ready", "skipped", "fallback", ...
};

class MediationDecisions {
public:
    static constexpr std::size_t kKept = 20;

    static void Record(const std::string& placement, const std::string& network, const std::string& result);
    static const std::deque<MediationDecision>& Last();
    static void SetPlacement(const std::string& placement) { placement_ = placement; }
    static const std::string& CurrentPlacement() { return placement_; }
    static void Clear();

private:
    static inline std::deque<MediationDecision> last_;
    static inline std::string placement_;
};

}  // namespace mediation

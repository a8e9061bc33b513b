// The frequency cap of interstitials: a request (any placement but the start-up splash) made
// within `AdMinInterval` seconds of real time after the last full-screen ad closed shows nothing
// and is journalled as capped. A house ad that closes counts as the full-screen ad it stood in
// for. Without the setting (or with an unreadable or non-positive one) nothing is capped.
#pragma once

#include <optional>
#include <string>

namespace mediation {

class FrequencyCap {
public:
    // Starts listening to full-screen ads closing (once per process).
    static void Install();
    // A full-screen ad (a network's or a house ad) has just closed.
    static void FullScreenClosed();
    // True when a request at `placement` is held back now; it is then logged and journalled.
    static bool Holds(const std::string& placement);
    // The configured minimum interval in seconds; none when no cap applies.
    static std::optional<double> MinInterval();
    static void Reset();

private:
    static inline std::optional<double> lastClosedAt;
};

}  // namespace mediation

// Every ad shown, appended as one JSON line to "impressions.jsonl" in the persistent folder:
// time, placement, network, kind and whether it was personalised ("ConsentAd" is 1).
#pragma once

#include <string>

namespace mediation {

class ImpressionJournal {
public:
    static constexpr const char* kFileName = "impressions.jsonl";

    // Starts listening to the stand-ins' shows (once per process).
    static void Install();
    static std::string Path();
    // Appends one line; false when the file could not be written (or is a link).
    static bool Append(const std::string& placement, const std::string& network, const std::string& kind,
                       bool personalised);
};

}  // namespace mediation

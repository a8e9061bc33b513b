// Every ad shown, appended as one JSON line to "impressions.jsonl" in the persistent folder:
// time, placement, network, kind and whether it was personalised ("ConsentAd" is 1). A line is
// appended whole or not at all: a write the disk cuts short is taken back, and a half line left
// by a killed run is dropped before the next one. The journal keeps the last few megabytes: once
// it would pass `kRotateBytes` it becomes "impressions.1.jsonl" (replacing the one before) and a
// fresh journal starts.
#pragma once

#include <cstdint>
#include <string>

namespace mediation {

class ImpressionJournal {
public:
    static constexpr const char* kFileName = "impressions.jsonl";
    static constexpr const char* kPreviousFileName = "impressions.1.jsonl";
    static constexpr std::int64_t kRotateBytes = 4 << 20;

    // Starts listening to the stand-ins' shows (once per process).
    static void Install();
    static std::string Path();
    static std::string PreviousPath();
    // Appends one line; false when the file could not be written (or is a link).
    static bool Append(const std::string& placement, const std::string& network, const std::string& kind,
                       bool personalised);
};

}  // namespace mediation

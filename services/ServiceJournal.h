// Every call the outside-service stand-ins receive, in order: tests read it, and the app can
// mirror it to a JSON-lines file (one object per call) to show what a run asked of the services.
// Memory holds only the latest calls: past MaxEntries the oldest half is dropped (once, with a log
// line), so a long run or a fuzzing loop does not grow without end; the mirror file keeps all.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace services {

struct JournalEntry {
    std::string service;  // "flurry", "facebook", "packages", ...
    std::string call;     // the operation, spelled as the client library names it
    nlohmann::json args;  // its arguments (and, for queries, the answer)
    std::uint64_t frame;  // engine frame in which the call was made
};

class ServiceJournal {
public:
    static constexpr std::size_t MaxEntries = 10000;

    static void Record(std::string service, std::string call, nlohmann::json args = nlohmann::json::object());
    // Calls recorded and since dropped from memory.
    static std::uint64_t Dropped();
    static const std::vector<JournalEntry>& Entries();
    static std::vector<JournalEntry> EntriesOf(const std::string& service);
    static void Clear();

    // Writes the entries so far to `path` (replacing the file) and appends every later one as it
    // is recorded. False when the file cannot be written; an empty path stops the mirroring.
    static bool WriteTo(const std::string& path);

    static nlohmann::json ToJson(const JournalEntry& entry);

    // Told of every entry as it is recorded (the ad scenario tool interleaves it with log lines).
    static inline std::function<void(const JournalEntry&)> onRecord;
};

}  // namespace services

/*
 * Appends each call to a list in memory, then to the mirror file if one is open, then passes it to
 * onRecord. WriteTo starts a mirror by writing what memory still holds, and Record carries it on.
 * Clear empties only the memory and leaves the mirror open. The shared state has no lock, so calls
 * belong on one thread.
 */
#include "services/ServiceJournal.h"

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace services {

namespace {
struct JournalState {
    std::vector<JournalEntry> entries;
    std::uint64_t dropped = 0;
    std::ofstream mirror;
};
JournalState& state() {
    static JournalState s;
    return s;
}

void writeLine(std::ofstream& out, const JournalEntry& entry) {
    // Replacement keeps a line valid JSON even when a caller passed bytes that are not UTF-8.
    out << ServiceJournal::ToJson(entry).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushed per line, so the file is up to date even if the run ends abruptly.
    out.flush();
}
}  // namespace

void ServiceJournal::Record(std::string service, std::string call, nlohmann::json args) {
    JournalState& s = state();
    if (s.entries.size() >= MaxEntries) {
        // Half at a time, so dropping costs little per call.
        if (s.dropped == 0)
            engine::Debug::LogWarning("Service journal: over " + std::to_string(MaxEntries) +
                                      " calls; the oldest are no longer kept in memory");
        // With 10000 entries the oldest 5000 go, and the new call becomes entry 5001.
        const auto half = static_cast<std::ptrdiff_t>(MaxEntries / 2);
        s.entries.erase(s.entries.begin(), s.entries.begin() + half);
        // Being nonzero from now on also keeps the warning to one, until Clear resets the count.
        s.dropped += static_cast<std::uint64_t>(half);
    }
    s.entries.push_back({std::move(service), std::move(call), std::move(args), engine::Time::frameCount});
    if (s.mirror.is_open()) writeLine(s.mirror, s.entries.back());
    // The reference points into the list, and a later Record can move or erase the entry, so a
    // listener that keeps it needs a copy.
    if (onRecord) onRecord(s.entries.back());
}

// Returns the live list, not a copy; the next Record can invalidate iterators and references into
// it.
const std::vector<JournalEntry>& ServiceJournal::Entries() { return state().entries; }

std::vector<JournalEntry> ServiceJournal::EntriesOf(const std::string& service) {
    std::vector<JournalEntry> out;
    for (const auto& e : state().entries)
        if (e.service == service) out.push_back(e);
    return out;
}

std::uint64_t ServiceJournal::Dropped() { return state().dropped; }

void ServiceJournal::Clear() {
    state().entries.clear();
    state().dropped = 0;
}

bool ServiceJournal::WriteTo(const std::string& path) {
    JournalState& s = state();
    // Closed first in every case, which is how an empty path stops the mirror and how a new path
    // can be opened.
    if (s.mirror.is_open()) s.mirror.close();
    if (path.empty()) return true;
    s.mirror.open(path, std::ios::out | std::ios::trunc);
    if (!s.mirror) {
        engine::Debug::LogError("Service journal: cannot write " + path);
        return false;
    }
    // Calls already dropped from memory are not in a mirror started later.
    for (const auto& e : s.entries) writeLine(s.mirror, e);
    return true;
}

nlohmann::json ServiceJournal::ToJson(const JournalEntry& entry) {
    return {{"service", entry.service}, {"call", entry.call}, {"args", entry.args}, {"frame", entry.frame}};
}

}  // namespace services

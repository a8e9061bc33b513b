#include "services/ServiceJournal.h"

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace services {

namespace {
struct JournalState {
    std::vector<JournalEntry> entries;
    std::ofstream mirror;
};
JournalState& state() {
    static JournalState s;
    return s;
}

void writeLine(std::ofstream& out, const JournalEntry& entry) {
    // Replacement keeps a line valid JSON even when a caller passed bytes that are not UTF-8.
    out << ServiceJournal::ToJson(entry).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
}
}  // namespace

void ServiceJournal::Record(std::string service, std::string call, nlohmann::json args) {
    JournalState& s = state();
    s.entries.push_back({std::move(service), std::move(call), std::move(args), engine::Time::frameCount});
    if (s.mirror.is_open()) writeLine(s.mirror, s.entries.back());
    if (onRecord) onRecord(s.entries.back());
}

const std::vector<JournalEntry>& ServiceJournal::Entries() { return state().entries; }

std::vector<JournalEntry> ServiceJournal::EntriesOf(const std::string& service) {
    std::vector<JournalEntry> out;
    for (const auto& e : state().entries)
        if (e.service == service) out.push_back(e);
    return out;
}

void ServiceJournal::Clear() { state().entries.clear(); }

bool ServiceJournal::WriteTo(const std::string& path) {
    JournalState& s = state();
    if (s.mirror.is_open()) s.mirror.close();
    if (path.empty()) return true;
    s.mirror.open(path, std::ios::out | std::ios::trunc);
    if (!s.mirror) {
        engine::Debug::LogError("Service journal: cannot write " + path);
        return false;
    }
    for (const auto& e : s.entries) writeLine(s.mirror, e);
    return true;
}

nlohmann::json ServiceJournal::ToJson(const JournalEntry& entry) {
    return {{"service", entry.service}, {"call", entry.call}, {"args", entry.args}, {"frame", entry.frame}};
}

}  // namespace services

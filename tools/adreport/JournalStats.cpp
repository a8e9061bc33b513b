/*
 * Turns journal lines into counters per placement and network, and pairs requests with fills to
 * time them. Read passes each non-empty line to AddLine, which either counts it as a record or as
 * skipped, and then calls EndJournal. The counters add up over several journals, while the open
 * requests last for one journal only.
 */
#include "tools/adreport/JournalStats.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/JsonNesting.h"

namespace adreport {

namespace {

std::string textField(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

double NetworkStats::FillRate() const { return requests ? static_cast<double>(fills) / requests : 0.0; }
double NetworkStats::ShowRate() const { return requests ? static_cast<double>(shows) / requests : 0.0; }

double NetworkStats::MedianFillSeconds() const {
    if (fillSeconds.empty()) return -1.0;
    // Works on a copy, because nth_element reorders its input.
    std::vector<double> sorted = fillSeconds;
    const std::size_t mid = sorted.size() / 2;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(mid), sorted.end());
    double upper = sorted[mid];
    if (sorted.size() % 2) return upper;
    // For an even count the lower middle value is the largest of the front part. With {4, 1, 3,
    // 2}, mid is 2, upper is 3, lower is 2 and the median 2.5.
    double lower = *std::max_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(mid));
    return (lower + upper) / 2.0;
}

void JournalStats::Read(std::istream& journal) {
    std::string line;
    while (std::getline(journal, line)) {
        if (line.empty()) continue;
        AddLine(line);
    }
    EndJournal();
}

bool JournalStats::AddLine(const std::string& line) {
    // Size and nesting are checked on the raw text, before the parser spends memory or stack on
    // it.
    if (line.size() > kMaxLineBytes || engine::JsonNestsDeeperThan(line, kMaxDepth)) {
        ++skipped_;
        return false;
    }
    // Parsing without exceptions yields a discarded value for bad JSON, which is no object and so
    // is skipped below.
    nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    if (!record.is_object()) {
        ++skipped_;
        return false;
    }
    const std::string placement = textField(record, "placement"), network = textField(record, "network");
    const auto t = record.find("t");
    if (placement.empty() || network.empty() || t == record.end() || !t->is_number()) {
        ++skipped_;
        return false;
    }
    // Lines written before requests and fills were journalled carry no event: they are shows.
    std::string event = textField(record, "event");
    if (event.empty()) event = "show";
    const double seconds = t->get<double>();
    const auto key = std::make_pair(placement + '\n' + textField(record, "kind"), network);
    NetworkStats& stats = placements_[placement][network];
    if (event == "request") {
        ++stats.requests;
        auto capped = record.find("capped");
        // A capped request counts as a request but opens nothing, so a later fill is not timed
        // against it.
        if (capped != record.end() && capped->is_boolean() && capped->get<bool>())
            ++stats.capped;
        else
            openRequest_[key] = seconds;
    } else if (event == "fill") {
        ++stats.fills;
        if (auto open = openRequest_.find(key); open != openRequest_.end()) {
            // A request at 10.0 and its fill at 12.5 give 2.5 seconds; a clock that stepped back
            // gives 0, not a negative time.
            stats.fillSeconds.push_back(std::max(0.0, seconds - open->second));
            openRequest_.erase(open);
        }
    } else if (event == "show") {
        ++stats.shows;
    } else {
        ++skipped_;
        return false;
    }
    ++records_;
    return true;
}

void JournalStats::EndJournal() { openRequest_.clear(); }

}  // namespace adreport

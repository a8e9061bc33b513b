// Counts of an impression journal, per placement and network: requests, fills, shows, capped
// requests and the times from a request to its fill. Journals are read as streams, one line at a
// time, so a million records take no more memory than their counts; a line that is too long,
// nested too deep or not a record is counted as skipped and the read goes on.
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace adreport {

struct NetworkStats {
    std::int64_t requests = 0;
    std::int64_t fills = 0;
    std::int64_t shows = 0;
    std::int64_t capped = 0;
    // Seconds from each fill back to the request it answers (same placement, network and kind,
    // the latest request before the fill).
    std::vector<double> fillSeconds;

    double FillRate() const;  // fills / requests; 0 without requests
    double ShowRate() const;  // shows / requests; 0 without requests
    // Median of fillSeconds; negative when there is none.
    double MedianFillSeconds() const;
};

class JournalStats {
public:
    // A journal line longer than this is not a record of ours.
    static constexpr std::size_t kMaxLineBytes = 16 * 1024;
    static constexpr int kMaxDepth = 8;

    // Adds one journal's lines. Requests are matched to fills within one journal only (each
    // journal is one device's clock).
    void Read(std::istream& journal);
    // Adds one line; false (and counted as skipped) when it is no record.
    bool AddLine(const std::string& line);
    void EndJournal();

    // placement -> network -> counts, both in name order.
    const std::map<std::string, std::map<std::string, NetworkStats>>& Placements() const { return placements_; }
    std::int64_t Records() const { return records_; }
    std::int64_t Skipped() const { return skipped_; }

private:
    std::map<std::string, std::map<std::string, NetworkStats>> placements_;
    // The latest unanswered request of the journal being read, per (placement and kind, network):
    // a fill answers the request just before it; an older one left open went unfilled.
    std::map<std::pair<std::string, std::string>, double> openRequest_;
    std::int64_t records_ = 0;
    std::int64_t skipped_ = 0;
};

}  // namespace adreport

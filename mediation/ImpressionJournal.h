// Every ad request, fill and show, appended as one JSON line to "impressions.jsonl" in the
// persistent folder: the event ("request", "fill" or "show"; older lines without one are shows),
// time, placement, network, kind and whether it was personalised ("ConsentAd" is 1). A request
// the frequency cap held back says "capped": true. Each line carries the placement whose request
// asked that network for that kind of ad, so a banner loaded for one screen and shown later is
// still that screen's. A line is appended whole or not at all: a write the disk cuts short is
// taken back, and a half line left by a killed run is dropped before the next one. The journal
// keeps the last few megabytes: once it would pass `kRotateBytes` it becomes "impressions.1.jsonl"
// (replacing the one before) and a fresh journal starts.
#pragma once

#include <cstdint>
#include <string>

#include "services/AdSandbox.h"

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
                       bool personalised, const char* event = "show", bool capped = false);

    // The manager asked `network` for an ad of `kind` at `placement`: a request line, and a fill
    // line at once when the network had one ready; otherwise the fill follows when the load the
    // miss started brings an ad.
    static void NoteRequest(const std::string& placement, const std::string& orderName, services::AdKind kind,
                            bool ready);
    // An interstitial request at `placement` the frequency cap held back: no network was asked.
    static void NoteCapped(const std::string& placement);
    // The placement that last asked `network` for `kind`; empty when none did.
    static std::string PlacementOf(const std::string& network, services::AdKind kind);
    static void Reset();
};

}  // namespace mediation

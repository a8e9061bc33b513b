/*
 * Holds back an interstitial asked for too soon after a full-screen ad closed. The closing
 * listener stamps the time, and Holds compares that stamp with an interval read afresh from the
 * settings on each call, so a changed setting counts from the next request. Until a first ad has
 * closed, nothing is held.
 */
#include "mediation/FrequencyCap.h"

#include <charconv>
#include <cstdio>

#include "adsdk/AdIDs.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/platform/LogText.h"
#include "mediation/ImpressionJournal.h"
#include "services/TestAdOverlay.h"

namespace mediation {

namespace {
bool installed = false;

double now() { return static_cast<double>(engine::Time::realtimeSinceStartup); }
}  // namespace

void FrequencyCap::Install() {
    if (installed) return;
    installed = true;
    services::TestAdOverlay::AddClosedListener([](const std::string&, services::AdKind) { FullScreenClosed(); });
}

void FrequencyCap::FullScreenClosed() { lastClosedAt = now(); }

std::optional<double> FrequencyCap::MinInterval() {
    const std::string text = ZelAdSdk::AdIDs::AdMinInterval.value_or("");
    if (text.empty()) return std::nullopt;
    double seconds = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Parsing stops at the first character that is no part of a number, so the end check is what
    // refuses "30s".
    if (ec != std::errc() || end != text.data() + text.size()) {
        engine::Debug::LogWarning("Frequency cap: \"" + engine::LogText(text, 40) +
                                  "\" is not a number of seconds; interstitials are not capped");
        return std::nullopt;
    }
    // The negated test also turns away NaN, which from_chars accepts.
    if (!(seconds > 0)) return std::nullopt;
    return seconds;
}

bool FrequencyCap::Holds(const std::string& placement) {
    const auto interval = MinInterval();
    if (!interval || !lastClosedAt) return false;
    const double since = now() - *lastClosedAt;
    // With an interval of 30, a request 29.9 s after the close is held and one at exactly 30 s
    // passes.
    if (since >= *interval) return false;
    char line[160];
    std::snprintf(line, sizeof line,
                  "Frequency cap: the %s interstitial is held back (%.1f s since the last full-screen ad, %.0f s "
                  "between them)",
                  placement.c_str(), since, *interval);
    engine::Debug::Log(line);
    ImpressionJournal::NoteCapped(placement);
    return true;
}

void FrequencyCap::Reset() { lastClosedAt.reset(); }

}  // namespace mediation

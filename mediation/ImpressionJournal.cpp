/*
 * Records ad impressions by listening to the test overlay and appending one JSON object per line
 * to a file. Install hooks the listener in; each ad shown then picks up the current placement and
 * goes through Append. Append opens and closes the file for every record, so no descriptor is held
 * between ads.
 */
#include "mediation/ImpressionJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "mediation/MediationDecisions.h"
#include "services/AdSandbox.h"
#include "services/TestAdOverlay.h"

namespace mediation {

namespace {
// Keeps a second Install from adding another listener, which would write every impression twice.
bool installed = false;

std::string utcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    // With a four-digit year the text takes 20 characters plus the terminator, well inside the
    // 32-byte buffer.
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}
}  // namespace

void ImpressionJournal::Install() {
    if (installed) return;
    installed = true;
    services::TestAdOverlay::AddShownListener([](const std::string& network, services::AdKind kind) {
        // The placement is read at the moment the ad is shown, so it must already be set by then;
        // an empty one is recorded as "unknown".
        const std::string& placement = MediationDecisions::CurrentPlacement();
        Append(placement.empty() ? "unknown" : placement, network, services::ToString(kind),
               services::AdSandbox::Personalised());
    });
}

std::string ImpressionJournal::Path() { return engine::Application::persistentDataPath() + "/" + kFileName; }

bool ImpressionJournal::Append(const std::string& placement, const std::string& network, const std::string& kind,
                               bool personalised) {
    // Holds two clocks: UTC wall time for reading, and the engine's unscaled time, which game
    // speed does not affect.
    nlohmann::json line = {{"time", utcNow()},       {"t", engine::Time::unscaledTimeD},
                           {"placement", placement}, {"network", network},
                           {"kind", kind},           {"personalised", personalised}};
    // The replace handler substitutes invalid UTF-8, which would otherwise make dump throw. Line
    // breaks inside values are escaped, so each record stays on one line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // O_NOFOLLOW: a link planted in place of the journal is refused, not written through.
    int fd = ::open(Path().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Debug::LogWarning("Impression journal: cannot append to " + Path());
        return false;
    }
    // The record goes out in a single write at the end of the file; a partial write counts as
    // failure.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

}  // namespace mediation

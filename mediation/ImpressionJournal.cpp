#include "mediation/ImpressionJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <map>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "mediation/MediationDecisions.h"
#include "services/AdSandbox.h"
#include "services/TestAdOverlay.h"

namespace mediation {

namespace {
bool installed = false;

using AdKey = std::pair<std::string, services::AdKind>;
// The placement of the latest request per (network, kind), and the requests whose miss started a
// load that has not answered yet.
std::map<AdKey, std::string> askedBy;
std::map<AdKey, std::string> awaitingFill;

bool personalised() { return services::AdSandbox::Personalised(); }

std::string utcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}
}  // namespace

void ImpressionJournal::Install() {
    if (installed) return;
    installed = true;
    services::TestAdOverlay::AddShownListener([](const std::string& network, services::AdKind kind) {
        std::string placement = PlacementOf(network, kind);
        if (placement.empty()) placement = MediationDecisions::CurrentPlacement();
        Append(placement.empty() ? "unknown" : placement, network, services::ToString(kind), personalised());
    });
    services::AdSandbox::AddLoadListener([](const std::string& network, services::AdKind kind, bool filled) {
        auto waiting = awaitingFill.find({network, kind});
        if (waiting == awaitingFill.end()) return;
        const std::string placement = waiting->second;
        awaitingFill.erase(waiting);
        if (filled) Append(placement, network, services::ToString(kind), personalised(), "fill");
    });
}

void ImpressionJournal::NoteRequest(const std::string& placement, const std::string& orderName,
                                    services::AdKind kind, bool ready) {
    // The orders call Unity Ads "unityad" (and "unity" for its banner); the SDK reports "unityads".
    const std::string network = orderName == "unityad" || orderName == "unity" ? "unityads" : orderName;
    askedBy[{network, kind}] = placement;
    Append(placement, network, services::ToString(kind), personalised(), "request");
    if (ready) {
        awaitingFill.erase({network, kind});
        Append(placement, network, services::ToString(kind), personalised(), "fill");
    } else {
        awaitingFill[{network, kind}] = placement;
    }
}

void ImpressionJournal::NoteCapped(const std::string& placement) {
    Append(placement, "none", services::ToString(services::AdKind::Interstitial), personalised(), "request", true);
}

std::string ImpressionJournal::PlacementOf(const std::string& network, services::AdKind kind) {
    auto it = askedBy.find({network, kind});
    return it == askedBy.end() ? std::string() : it->second;
}

void ImpressionJournal::Reset() {
    askedBy.clear();
    awaitingFill.clear();
}

std::string ImpressionJournal::Path() { return engine::Application::persistentDataPath() + "/" + kFileName; }

bool ImpressionJournal::Append(const std::string& placement, const std::string& network, const std::string& kind,
                               bool personalised, const char* event, bool capped) {
    nlohmann::json line = {{"event", event},         {"time", utcNow()},   {"t", engine::Time::unscaledTimeD},
                           {"placement", placement}, {"network", network}, {"kind", kind},
                           {"personalised", personalised}};
    if (capped) line["capped"] = true;
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // O_NOFOLLOW: a link planted in place of the journal is refused, not written through.
    int fd = ::open(Path().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Debug::LogWarning("Impression journal: cannot append to " + Path());
        return false;
    }
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

}  // namespace mediation

#include "mediation/ImpressionJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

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
        // A show no request of ours asked for (an adapter's own reload) belongs to its kind's
        // placement; only an interstitial takes the placement being served.
        std::string placement = PlacementOf(network, kind);
        if (placement.empty() && kind != services::AdKind::Interstitial) placement = services::ToString(kind);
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

void ImpressionJournal::NoteRequest(const std::string& placement, const std::string& orderName, services::AdKind kind,
                                    bool ready) {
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

std::string ImpressionJournal::PreviousPath() {
    return engine::Application::persistentDataPath() + "/" + kPreviousFileName;
}

namespace {

// O_NOFOLLOW: a link planted in place of the journal is refused, not written through.
int openJournal(const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644);
}

// The length of the journal's whole lines: a last line without its line end (a run killed while
// it wrote) is not one.
off_t wholeLength(int fd, off_t size) {
    char block[4096];
    off_t end = size;
    while (end > 0) {
        const off_t start = end > static_cast<off_t>(sizeof block) ? end - static_cast<off_t>(sizeof block) : 0;
        const ssize_t n = ::pread(fd, block, static_cast<std::size_t>(end - start), start);
        if (n != end - start) return size;  // unreadable: leave it as it is
        for (ssize_t i = n; i > 0; --i)
            if (block[i - 1] == '\n') return start + i;
        end = start;
    }
    return 0;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool refused(const std::string& path, int error) {
    engine::Debug::LogWarning("Impression journal: cannot append to " + path + ": " + std::strerror(error));
    return false;
}

}  // namespace

bool ImpressionJournal::Append(const std::string& placement, const std::string& network, const std::string& kind,
                               bool personalised, const char* event, bool capped) {
    nlohmann::json line = {
        {"event", event},     {"time", utcNow()}, {"t", engine::Time::unscaledTimeD}, {"placement", placement},
        {"network", network}, {"kind", kind},     {"personalised", personalised}};
    if (capped) line["capped"] = true;
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const std::string path = Path();
    int fd = openJournal(path);
    if (fd < 0) return refused(path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return refused(path, error);
    }
    off_t size = st.st_size;
    if (size > 0 && size + static_cast<off_t>(text.size()) > kRotateBytes) {
        ::close(fd);
        if (::rename(path.c_str(), PreviousPath().c_str()) != 0) return refused(path, errno);
        fd = openJournal(path);
        if (fd < 0) return refused(path, errno);
        size = 0;
    }
    const off_t whole = wholeLength(fd, size);
    if (whole != size && ::ftruncate(fd, whole) != 0) {
        const int error = errno;
        ::close(fd);
        return refused(path, error);
    }
    if (!writeAll(fd, text)) {
        const int error = errno ? errno : ENOSPC;
        // Takes back what part of the line reached the file, so the next line starts clean.
        if (::ftruncate(fd, whole) != 0) {
            // The half line stays; the next append drops it.
        }
        ::close(fd);
        return refused(path, error);
    }
    return ::close(fd) == 0 || refused(path, errno);
}

}  // namespace mediation

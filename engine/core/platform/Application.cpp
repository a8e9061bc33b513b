/*
 * Keeps the data path, the addresses given to OpenURL and the quit flag in one static, and hands
 * web addresses to the desktop. OpenURL records and logs first, then checks display, scheme,
 * characters and opener before it starts a child process. Quit ends nothing by itself; it raises a
 * flag that quitRequested() reports.
 */
#include "engine/core/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/platform/LogText.h"
#include "engine/core/platform/WebAddressRule.h"

extern char** environ;

namespace engine {

namespace {
struct AppState {
    std::string persistent;
    std::vector<std::string> opened;
    bool quit = false;
};
// Built on the first call, so static initialisers in other files can already use it.
AppState& state() {
    static AppState s;
    return s;
}

std::string defaultPersistentPath() {
    namespace fs = std::filesystem;
    // A variable that is set but empty counts as unset. With XDG_DATA_HOME empty and HOME as
    // /data, the folder lies under /data/.local/share; the temporary folder serves when neither
    // has a value.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "ringside").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "ringside").string();
    return (fs::temp_directory_path() / "ringside").string();
}

}  // namespace

std::string Application::persistentDataPath() {
    AppState& s = state();
    if (s.persistent.empty()) s.persistent = defaultPersistentPath();
    std::error_code ec;
    // Tried on each call, so a deleted folder comes back. The error code keeps a failure from
    // throwing, and the path is returned even then.
    std::filesystem::create_directories(s.persistent, ec);
    return s.persistent;
}

void Application::SetPersistentDataPath(const std::string& path) { state().persistent = path; }

namespace {

// The first of the fixed folders that holds an executable opener, or empty text.
std::string findOpener() {
    for (const std::string& folder : Application::urlOpenerFolders) {
        std::string path = (std::filesystem::path(folder) / "xdg-open").string();
        if (::access(path.c_str(), X_OK) == 0) return path;
    }
    return "";
}

bool hasControlCharacters(const std::string& s) {
    // Where char is signed, the UTF-8 byte 0xC3 is -61 and would pass for a control character
    // without the cast.
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace

void Application::OpenURL(const std::string& url) {
    // Recorded before the checks, so openedURLs() also lists addresses that are never opened.
    state().opened.push_back(url);
    Debug::Log("OpenURL: " + LogText(url));
    std::string scheme = WebAddressRule::Scheme(url);
    if (!hasDisplay || (scheme != "http" && scheme != "https" && scheme != "market")) return;
    if (hasControlCharacters(url)) {
        Debug::LogWarning("OpenURL: an address with control characters is not opened");
        return;
    }
    const std::string opener = findOpener();
    if (opener.empty()) {
        Debug::LogWarning("OpenURL: no xdg-open in the system folders");
        return;
    }
    // The address goes to xdg-open as one argument; no shell ever sees it.
    const char* argv[] = {opener.c_str(), url.c_str(), nullptr};
    pid_t pid = 0;
    // Returns an error number rather than -1, so any nonzero result means no child exists to be
    // waited for.
    if (posix_spawn(&pid, opener.c_str(), nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        Debug::LogWarning("OpenURL: xdg-open could not be started");
        return;
    }
    // xdg-open may take a while to hand the address on; a watcher reaps it whenever it ends, so
    // the frame never waits and no finished child is left behind.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child ends; only that case is tried again.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

const std::vector<std::string>& Application::openedURLs() { return state().opened; }

void Application::Quit() { state().quit = true; }
bool Application::quitRequested() { return state().quit; }

// The persistent path, hasDisplay and the asset paths keep their values.
void Application::ResetForTests() {
    state().opened.clear();
    state().quit = false;
    platform = RuntimePlatform::Android;
    internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    offline = false;
    targetFrameRate = -1;
}

}  // namespace engine

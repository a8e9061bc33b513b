/*
 * Holds the application's process-wide state: where saved data goes, which addresses were opened
 * and whether a quit was asked for. Quit only raises a flag, which quitRequested reports. OpenURL
 * records and logs each address, but starts an outside program only for the schemes it accepts and
 * when there is a display.
 */
#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/platform/detail/UrlScheme.h"

extern char** environ;

namespace engine {

namespace {
struct AppState {
    std::string persistent;
    std::vector<std::string> opened;
    bool quit = false;
};
AppState& state() {
    static AppState s;
    return s;
}

// An empty variable counts as unset. With only HOME=/home/user the parent folder is
// /home/user/.local/share; with neither variable it is the temporary folder.
std::string defaultPersistentPath() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "ringside").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "ringside").string();
    return (fs::temp_directory_path() / "ringside").string();
}

}  // namespace

std::string Application::persistentDataPath() {
    AppState& s = state();
    // The default is worked out once and kept, so later changes to the environment have no effect;
    // setting an empty path brings it back.
    if (s.persistent.empty()) s.persistent = defaultPersistentPath();
    std::error_code ec;
    // With an error code this does not throw on failure, and the path is returned even if the
    // folder could not be made.
    std::filesystem::create_directories(s.persistent, ec);
    return s.persistent;
}

void Application::SetPersistentDataPath(const std::string& path) { state().persistent = path; }

void Application::OpenURL(const std::string& url) {
    state().opened.push_back(url);
    Debug::Log("OpenURL: " + url);
    std::string scheme = detail::UrlScheme(url);
    if (!hasDisplay || (scheme != "http" && scheme != "https" && scheme != "market")) return;
    // The address goes to xdg-open as one argument; no shell ever sees it.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns an error number rather than setting errno, so a
    // nonzero result means failure.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        Debug::LogWarning("OpenURL: xdg-open could not be started");
        return;
    }
    // Reap without waiting for the browser: xdg-open returns once it has handed the address on.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
}

const std::vector<std::string>& Application::openedURLs() { return state().opened; }

void Application::Quit() { state().quit = true; }
bool Application::quitRequested() { return state().quit; }

// The persistent path is not reset, so one set earlier stays in force.
void Application::ResetForTests() {
    state().opened.clear();
    state().quit = false;
    platform = RuntimePlatform::Android;
    internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    offline = false;
    targetFrameRate = -1;
}

}  // namespace engine

// The command line of `ringside`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/platform/Screen.h"

namespace app {

// A headless run without --seconds ends after this much unscaled time.
inline constexpr double kDefaultHeadlessSeconds = 60.0;

struct AppOptions {
    bool headless = false;
    double seconds = 0.0;  // 0: run until the game quits (or the window is closed)
    std::string scene;
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    std::string persistentDir;
    std::string logFile;
    bool offline = false;
    std::string platform = "android";
    bool autopilot = false;
    std::string autopilotKind = "expert";  // --autopilot=expert|novice|idle
    std::string difficulty;                // --difficulty: empty keeps the stored level
    std::string fighter;                   // --fighter: the autopilot's pick; empty draws one from the seed
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::vector<std::string> screenshots;
    std::vector<double> screenshotTimes;
    std::string adSandbox;  // ad sandbox settings file of the network stand-ins
    bool fps = false;       // prints frame-time percentiles of a windowed run at its end
    int quality = -1;       // graphics quality level; -1: the one measured for the device
    std::string safeArea;   // "L,T,R,B" pixels kept clear of cut-outs; empty: the stored one
    float dpi = 0.0f;       // the display's density; 0: the one the display reports
    // The frame trace, the input record and its replay (content/harness/FightSession).
    std::string tracePath;
    std::string recordPath;
    std::string replayPath;
    // The screen crawler's child run: the presses to make from launch and where to report.
    std::vector<std::string> presses;
    std::string screenReport;
    // --simulate-background AT:SECONDS: the app goes to the background at AT seconds of unscaled
    // time and comes back after SECONDS of the clock (wall seconds in a window).
    std::optional<double> backgroundAt;
    double backgroundSeconds = 0.0;
};

// Parses argv; returns an exit code when the program should stop (help, bad arguments).
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out);

// The stored safe area ("L,T,R,B"), a setting of our own.
inline constexpr const char* kSafeAreaKey = "SafeArea";

// "L,T,R,B" as insets in pixels (each 0..4096); nothing when malformed.
std::optional<engine::SafeInsets> ParseSafeArea(const std::string& text);

// The build index the run starts at. An unknown --scene name is reported on stderr with the
// list of valid names, and -1 is returned. Call after the build list is installed.
int StartSceneIndex(const AppOptions& options);

}  // namespace app

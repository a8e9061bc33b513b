/*
 * Turns the command line into an AppOptions, mostly by binding options straight to its fields.
 * Options that must show whether they were given, or that hold a compound value, go into locals
 * first and are converted after the parse. The caller stops when ParseOptions returns a code.
 * StartSceneIndex runs later, once the build list is installed, and ParseSafeArea serves both the
 * option's check here and the stored value that main reads back.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/Fighters.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/LogText.h"
#include "engine/render/QualitySettings.h"

namespace app {

// The locals bound to options must live until cli.parse has run, since CLI11 writes through
// references to them. Exit codes come from CLI11 for its own checks; the hand-written checks after
// the parse return 2.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out) {
    CLI::App cli{"Ringside: a 3D fighting game"};
    cli.footer(
        "Without a display: --headless, or a real window in software with SDL_VIDEODRIVER=offscreen\n"
        "(or xvfb-run -a); SDL_AUDIODRIVER=dummy for silent sound. Stored values live in\n"
        "<persistent folder>/prefs.sqlite: --persistent-dir, else $XDG_DATA_HOME/ringside,\n"
        "else ~/.local/share/ringside.");
    cli.add_flag("--headless", out.headless,
                 "No window, no sound: the virtual clock (1/60 s frames) and the log on stdout; nobody plays "
                 "the player's side unless --autopilot; ends after 60 s unless --seconds says otherwise");
    // The option is kept so that a given 0 can be told from no --seconds at all; only the latter
    // takes the headless default.
    auto* secondsOpt = cli.add_option("--seconds", out.seconds,
                                      "Ends the run after this many seconds of unscaled time (0: when the game quits)")
                           ->check(CLI::NonNegativeNumber);
    // Taken as plain text: main installs the build list after parsing, so the name is checked in
    // StartSceneIndex.
    cli.add_option("--scene", out.scene,
                   "Starts at this scene of the build list instead of the first (an unknown name lists them)");
    // Parsed into a local because out.seed is optional and must stay empty when no seed is given;
    // 0 is a valid seed.
    std::uint32_t seed = 0;
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the game's random numbers");
    cli.add_option("--data-dir", out.dataDir,
                   "Folder of the game's assets (StreamingAssets inside), or the zip archive data-pack makes");
    cli.add_option("--persistent-dir", out.persistentDir, "Folder for stored preferences and caches");
    cli.add_option("--log-file", out.logFile, "Also writes every log line to this file");
    cli.add_flag("--offline", out.offline, "Behaves as a device without a network");
    cli.add_option("--platform", out.platform, "android (default) or desktop")
        ->check(CLI::IsMember({"android", "desktop"}));
    cli.add_option("--ad-sandbox", out.adSandbox,
                   "Ad sandbox settings (JSON): fill, latency and no-fill text per network and ad kind")
        ->check(CLI::ExistingFile);
    std::string autopilot;
    auto* autopilotOpt =
        cli.add_option("--autopilot", autopilot,
                       "The computer plays the player's side: expert (the default: quick blocks, long chains), "
                       "novice (plays as a person new to the game) or idle (presses nothing)")
            ->expected(0, 1)
            ->default_str("expert")
            ->check(CLI::IsMember({"expert", "novice", "idle"}));
    cli.add_option("--difficulty", out.difficulty,
                   "How hard the opponent fights in this run: easy, normal or hard (default: the stored choice, "
                   "Easy for a new player)")
        ->check(CLI::IsMember({"easy", "normal", "hard"}, CLI::ignore_case));
    std::vector<std::string> fighterIds;
    for (const content::FighterDefinition& f : content::Fighters()) fighterIds.push_back(f.id);
    cli.add_option("--fighter", out.fighter,
                   "The fighter the autopilot picks on the selection screen, by id (CaptainVolt, CrusherX, ...; "
                   "default: drawn from the seed)")
        ->check(CLI::IsMember(fighterIds));
    std::string window;
    cli.add_option("--window", window, "Window size WxH (default 1280x720)");
    cli.add_flag("--fullscreen", out.fullscreen, "Full-screen window");
    // A level by its name or its number.
    const std::vector<std::string>& levelNames = engine::QualitySettings::names;
    // With the names Low, Medium and High, the accepted words are those three plus 0, 1 and 2.
    std::vector<std::string> levels = levelNames;
    for (std::size_t i = 0; i < levelNames.size(); ++i) levels.push_back(std::to_string(i));
    std::string quality;
    cli.add_option("--quality", quality, "Graphics quality: Low, Medium or High (default: measured for the device)")
        ->check(CLI::IsMember(levels));
    // A CLI11 check returns an empty string to accept and a message to refuse, so a malformed
    // value ends the parse before main can store it as a preference.
    cli.add_option("--safe-area", out.safeArea,
                   "Pixels the screens keep clear on the left, top, right and bottom (L,T,R,B), as of a "
                   "display cut-out; stored for later runs")
        ->check([](const std::string& v) { return ParseSafeArea(v) ? std::string() : "expected L,T,R,B pixels"; });
    cli.add_option("--dpi", out.dpi, "The display's density in dots per inch (default: as the display reports it)")
        ->check(CLI::Range(20.0f, 2000.0f));
    cli.add_flag("--fps", out.fps, "Prints frame-time percentiles of the windowed run at its end");
    cli.add_option("--screenshot", out.screenshots, "Writes a PNG of the frame (repeatable)");
    cli.add_option("--screenshot-at", out.screenshotTimes, "Seconds at which each screenshot is taken");
    cli.add_option("--trace", out.tracePath, "Writes a JSON line per frame of the fighters' state (docs/TRACE.md)");
    cli.add_option("--record", out.recordPath, "Records the input stream and frame times to this file");
    cli.add_option("--replay", out.replayPath, "Plays a recorded input stream back instead of the devices");
    cli.add_option("--press", out.presses,
                   "Presses this button (its path of object names, or BACK) once the screen has settled "
                   "(repeatable, in order; for tools/uicrawl)");
    cli.add_option("--screen-report", out.screenReport,
                   "After the presses, writes the settled screen's buttons and layout faults here (JSON) and "
                   "quits; frames then run on the virtual clock, as fast as they draw");
    std::string background;
    cli.add_option("--simulate-background", background,
                   "AT:SECONDS: sends the app to the background at AT s and brings it back SECONDS later");
    // A later value of a single-valued option replaces an earlier one, so a wrapper's defaults
    // (make play) can be overridden.
    for (CLI::Option* option : cli.get_options())
        if (option->get_expected_max() == 1) option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // cli.exit prints the help or the error and gives the process's exit code, which is 0 for
        // --help.
        return cli.exit(e);
    }
    if (seedOpt->count()) out.seed = seed;
    if (autopilotOpt->count()) {
        out.autopilot = true;
        // The option may come without a value; expert is then used.
        out.autopilotKind = autopilot.empty() ? "expert" : autopilot;
    }
    // --headless --seconds 0 keeps the 0, and main then runs until the game quits.
    if (out.headless && secondsOpt->count() == 0) out.seconds = kDefaultHeadlessSeconds;
    if (!window.empty()) {
        int w = 0, h = 0;
        char x = 0;
        // For 1280x720 the scan yields 1280, x and 720, three items. Both sides must be at least
        // 64, so 1280x32 is refused.
        if (std::sscanf(window.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 64 || h < 64) {
            std::fprintf(stderr, "--window: expected WxH, e.g. 1280x720\n");
            return 2;
        }
        out.windowWidth = w;
        out.windowHeight = h;
    }
    if (!quality.empty()) {
        auto named = std::find(levelNames.begin(), levelNames.end(), quality);
        // Names are tried first: with Low, Medium and High, Medium is found at position 1. The
        // option's check let through only names and indices, so whatever is not a name is a number
        // stoi can read.
        out.quality = named != levelNames.end() ? static_cast<int>(named - levelNames.begin()) : std::stoi(quality);
    }
    if (!background.empty()) {
        double at = 0, away = 0;
        char colon = 0, extra = 0;
        // extra catches trailing text: 12:10 fills three items, while 12:10s fills four and is
        // refused. The range tests are written in the negative so that NaN, which %lf accepts,
        // fails them too.
        if (std::sscanf(background.c_str(), "%lf%c%lf%c", &at, &colon, &away, &extra) != 3 || colon != ':' ||
            !(at >= 0 && at < 1e6) || !(away > 0 && away < 1e6)) {
            std::fprintf(stderr, "--simulate-background: expected AT:SECONDS, e.g. 12:10\n");
            return 2;
        }
        out.backgroundAt = at;
        out.backgroundSeconds = away;
    }
    // RunWindowed reads both lists with the same index, so missing times are filled with 1 s: two
    // screenshots and the single time 3 give 3 and 1. Extra times go unused.
    if (out.screenshotTimes.size() < out.screenshots.size()) out.screenshotTimes.resize(out.screenshots.size(), 1.0);
    return std::nullopt;
}

std::optional<engine::SafeInsets> ParseSafeArea(const std::string& text) {
    int l = 0, t = 0, r = 0, b = 0;
    char tail = 0;
    // tail must stay unfilled: 0,80,0,40 scans as four items, 0,80,0,40px as five and is refused.
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &l, &t, &r, &b, &tail) != 4) return std::nullopt;
    constexpr int kMost = 4096;
    for (int v : {l, t, r, b})
        if (v < 0 || v > kMost) return std::nullopt;
    return engine::SafeInsets{l, t, r, b};
}

// main exits with code 2 on -1. The name may come from a replayed record instead of --scene, as
// main overwrites the option with the session's scene.
int StartSceneIndex(const AppOptions& options) {
    if (options.scene.empty()) return 0;
    int index = engine::SceneManager::BuildIndexOf(options.scene);
    if (index >= 0) return index;
    std::string names;
    for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i)
        names += (i ? ", " : "") + engine::SceneManager::NameOf(i);
    std::fprintf(stderr, "ringside: unknown scene \"%s\"; the scenes are: %s\n", engine::LogText(options.scene).c_str(),
                 names.c_str());
    return -1;
}

}  // namespace app

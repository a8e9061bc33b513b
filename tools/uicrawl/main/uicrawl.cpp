// tools/uicrawl: runs the game from launch in a window (SDL's offscreen driver, so text is
// measured) with a fresh persistent folder for every path, presses every button of every screen
// it reaches and the back key on each, and writes crawl.json and crawl.dot. Ends with one line:
// "crawl: S screens, E presses, D dead ends, L layout faults, C crashes".
#include <sys/wait.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/uicrawl/lib/ScreenCrawl.h"

namespace fs = std::filesystem;

namespace {

std::string shellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// timeout(1)'s exit status when it stopped the command.
constexpr int kTimedOut = 124;

struct GameRuns {
    std::string game, window, safeArea, dpi, folder;
    int secondsPerRun = 150;
    std::atomic<int> runs{0};

    uicrawl::Visit operator()(const std::vector<std::string>& path) {
        const fs::path dir = fs::path(folder) / ("run-" + std::to_string(runs++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path report = dir / "report.json";
        // Two render threads a child: eight children share the machine.
        std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 timeout " +
                          std::to_string(secondsPerRun) + " " + shellQuote(game) + " --window " + shellQuote(window) +
                          " --persistent-dir " + shellQuote(dir.string()) + " --seed 1 --quality Low --screen-report " +
                          shellQuote(report.string());
        if (!safeArea.empty()) cmd += " --safe-area " + shellQuote(safeArea);
        if (!dpi.empty()) cmd += " --dpi " + shellQuote(dpi);
        for (const std::string& p : path) cmd += " --press " + shellQuote(p);
        cmd += " > " + shellQuote((dir / "log.txt").string()) + " 2>&1";
        const int status = std::system(cmd.c_str());
        uicrawl::Visit v;
        // Stopped by the time limit: the game takes the signal as a quit and may write a report
        // saying the player left; the run did not finish, so it counts as a crash, never as a
        // way out of the game.
        if (WIFEXITED(status) && WEXITSTATUS(status) == kTimedOut) {
            v.outcome = uicrawl::Visit::Outcome::Crashed;
            v.detail = "no report within " + std::to_string(secondsPerRun) + " s, log " + (dir / "log.txt").string();
            return v;
        }
        std::ifstream in(report);
        nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
        if (!j.is_object()) {
            v.outcome = uicrawl::Visit::Outcome::Crashed;
            v.detail = "exit status " + std::to_string(status) + ", log " + (dir / "log.txt").string();
            return v;
        }
        const std::string outcome = j.value("outcome", "");
        if (outcome == "quit" || outcome == "link") {
            v.outcome = uicrawl::Visit::Outcome::LeftGame;
            v.detail = outcome;
        } else if (outcome != "screen") {
            v.outcome = uicrawl::Visit::Outcome::Missing;
            v.detail = outcome;
        }
        v.key = j.value("key", "");
        v.scene = j.value("scene", "");
        v.buttons = j.value("buttons", std::vector<std::string>{});
        v.faults = j.value("faults", nlohmann::json::array());
        fs::remove_all(dir);
        return v;
    }
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Presses every button of every screen of the game and writes the screen graph"};
    GameRuns runs;
    runs.game = (fs::path(argv[0]).parent_path().parent_path().parent_path() / "app" / "ringside").string();
    runs.window = "1280x720";
    std::string out = ".", fixture;
    uicrawl::CrawlOptions options;
    cli.add_option("--game", runs.game, "The game program (default: the build's app/ringside)");
    cli.add_option("--window", runs.window, "Window size WxH, as for the game");
    cli.add_option("--persistent-dir", runs.folder, "Folder for the runs' persistent folders (each fresh)")
        ->required(false);
    cli.add_option("--safe-area", runs.safeArea, "L,T,R,B, as for the game");
    cli.add_option("--dpi", runs.dpi, "Display density, as for the game");
    cli.add_option("--out", out, "Folder for crawl.json and crawl.dot");
    cli.add_option("--max-depth", options.maxDepth, "Presses from launch at most");
    cli.add_option("--jobs", options.jobs, "Runs at once (at most 8)")->check(CLI::Range(1, 8));
    cli.add_option("--budget", options.budgetSeconds, "Seconds after which no new screen is explored");
    cli.add_option("--run-seconds", runs.secondsPerRun,
                   "Seconds a run from launch may take before it counts as a crash (default 150)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--fixture", fixture, "A screen graph (JSON) to crawl instead of the game");
    CLI11_PARSE(cli, argc, argv);

    uicrawl::VisitFn visit;
    if (!fixture.empty()) {
        std::ifstream in(fixture);
        nlohmann::json graph = nlohmann::json::parse(in, nullptr, false);
        if (graph.is_discarded() || !graph.contains("start") || !graph.contains("screens")) {
            std::fprintf(stderr, "uicrawl: %s is not a screen graph\n", fixture.c_str());
            return 2;
        }
        visit = uicrawl::FixtureVisit(graph);
    } else {
        if (runs.folder.empty()) runs.folder = (fs::temp_directory_path() / "uicrawl").string();
        fs::create_directories(runs.folder);
        visit = [&runs](const std::vector<std::string>& path) { return runs(path); };
    }
    uicrawl::CrawlResult result = uicrawl::Crawl(visit, options);
    fs::create_directories(out);
    std::ofstream(fs::path(out) / "crawl.json") << result.Json().dump(2) << "\n";
    std::ofstream(fs::path(out) / "crawl.dot") << result.Dot();
    int unexplored = 0;
    for (const auto& [key, s] : result.screens) unexplored += s.explored ? 0 : 1;
    if (unexplored) std::printf("crawl: %d screens not explored (depth or time bound)\n", unexplored);
    std::printf("%s\n", result.Line().c_str());
    return 0;
}

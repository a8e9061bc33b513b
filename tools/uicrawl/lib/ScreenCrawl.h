// The crawler's search: breadth first over screens, each press of each screen's buttons (and the
// back key) made once, by a visit function that replays a path of presses from launch and says
// where it led. A screen from which no sequence of presses reaches the main menu is a dead end.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace uicrawl {

// What a path of presses led to.
struct Visit {
    enum class Outcome { Screen, LeftGame, Missing, Crashed };
    Outcome outcome = Outcome::Screen;
    std::string key;    // the screen's identity (scene and the buttons a tap reaches)
    std::string scene;  // the scene it is in
    std::vector<std::string> buttons;
    nlohmann::json faults = nlohmann::json::array();
    std::string detail;  // why it left, what was missing, how it crashed
};

struct CrawlOptions {
    std::string mainMenuScene = "Main_Menu_myown";
    int maxDepth = 14;
    int jobs = 8;
    double budgetSeconds = 240.0;
    // Presses that would leave the game are not made (their names contain one of these).
    std::vector<std::string> leaving{"WithdrawConsent"};
};

struct CrawlResult {
    struct Screen {
        std::string key, scene;
        std::vector<std::string> path;
        std::vector<std::string> buttons;
        nlohmann::json faults;
        bool explored = false;
    };
    struct Press {
        std::string from, press, to;  // `to` empty: left the game / missing / crashed
        std::string outcome;
    };
    std::map<std::string, Screen> screens;
    std::vector<Press> presses;
    int crashes = 0;
    std::set<std::string> deadEnds;
    int layoutFaults() const;
    std::string Line() const;
    nlohmann::json Json() const;
    std::string Dot() const;
};

using VisitFn = std::function<Visit(const std::vector<std::string>& path)>;

CrawlResult Crawl(const VisitFn& visit, const CrawlOptions& options);

// A screen graph for tests: {"start": key, "screens": {key: {"scene": s, "buttons": {b: key |
// "LEFT" | "CRASH"}, "faults": [...]}}}; "BACK" may be one of the buttons.
VisitFn FixtureVisit(const nlohmann::json& graph);

}  // namespace uicrawl

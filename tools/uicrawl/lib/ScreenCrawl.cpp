/*
 * Explores the game's screens as a graph and reports on it. The search replays a path of presses
 * from launch through a caller-supplied function, files each screen under its key and queues that
 * screen's presses when the key is new. Visits run on other threads, while their answers are
 * handled on the calling thread, so the queue, the counters and the result need no lock. Dead ends
 * are worked out after the last answer, so the reports make sense only on a finished result. A
 * second visit function walks a JSON graph instead of running a game.
 */
#include "tools/uicrawl/lib/ScreenCrawl.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <future>
#include <tuple>

namespace uicrawl {

namespace {

const char* outcomeName(Visit::Outcome o) {
    switch (o) {
        case Visit::Outcome::Screen:
            return "screen";
        case Visit::Outcome::LeftGame:
            return "left the game";
        case Visit::Outcome::Missing:
            return "button missing on replay";
        case Visit::Outcome::Crashed:
            return "crash";
    }
    return "?";
}

// Backslash-escapes quotes and backslashes, since either could end or alter a DOT string early:
// a"b becomes "a\"b".
std::string dotQuote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

// A screen's faults count once however many presses lead to it, because screens are stored by key.
int CrawlResult::layoutFaults() const {
    int n = 0;
    for (const auto& [key, s] : screens) n += static_cast<int>(s.faults.size());
    return n;
}

std::string CrawlResult::Line() const {
    return "crawl: " + std::to_string(screens.size()) + " screens, " + std::to_string(presses.size()) + " presses, " +
           std::to_string(deadEnds.size()) + " dead ends, " + std::to_string(layoutFaults()) + " layout faults, " +
           std::to_string(crashes) + " crashes";
}

nlohmann::json CrawlResult::Json() const {
    nlohmann::json j;
    j["summary"] = Line();
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, s] : screens)
        list.push_back({{"key", key},
                        {"scene", s.scene},
                        {"path", s.path},
                        {"buttons", s.buttons},
                        {"faults", s.faults},
                        {"explored", s.explored},
                        {"dead_end", deadEnds.count(key) > 0}});
    j["screens"] = std::move(list);
    nlohmann::json edges = nlohmann::json::array();
    for (const Press& p : presses)
        edges.push_back({{"from", p.from}, {"press", p.press}, {"to", p.to}, {"outcome", p.outcome}});
    j["presses"] = std::move(edges);
    return j;
}

// Node numbers follow the key order of the map, so the first key is s0, and a screen's number
// doesn't depend on when it was found.
std::string CrawlResult::Dot() const {
    std::map<std::string, int> ids;
    std::string out = "digraph screens {\n  node [shape=box];\n";
    for (const auto& [key, s] : screens) {
        int id = static_cast<int>(ids.size());
        ids[key] = id;
        out += "  s" + std::to_string(id) +
               " [label=" + dotQuote(s.scene + " (" + std::to_string(s.buttons.size()) + " buttons)") +
               (deadEnds.count(key) ? ", color=red" : "") + "];\n";
    }
    // One shared node takes every press with an empty `to`, so missing buttons and crashes point
    // here as well as real exits.
    out += "  left [label=\"(left the game)\", shape=ellipse];\n";
    for (const Press& p : presses) {
        if (!ids.count(p.from)) continue;
        std::string to = p.to.empty() ? "left" : "s" + std::to_string(ids[p.to]);
        if (!p.to.empty() && !ids.count(p.to)) continue;
        out += "  s" + std::to_string(ids[p.from]) + " -> " + to + " [label=" + dotQuote(p.press) + "];\n";
    }
    return out + "}\n";
}

// `visit` must bear being called from several threads at once, up to `options.jobs` of them.
CrawlResult Crawl(const VisitFn& visit, const CrawlOptions& options) {
    CrawlResult result;
    const auto start = std::chrono::steady_clock::now();
    auto overBudget = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > options.budgetSeconds;
    };
    // The empty path is the launch itself. Without a first screen there is nothing to press, so
    // any other outcome counts as one crash and ends the crawl.
    Visit first = visit({});
    if (first.outcome != Visit::Outcome::Screen) {
        ++result.crashes;
        return result;
    }
    result.screens[first.key] = {first.key, first.scene, {}, first.buttons, first.faults, false};

    // One queue of presses over all screens, breadth first, `jobs` runs at once: a screen with
    // few buttons does not leave the other runs idle. A screen counts as explored once every one
    // of its presses came back.
    struct Job {
        std::string from, press;
        std::vector<std::string> path;
    };
    std::deque<Job> queue;
    // Presses per screen that are queued or running; a screen is explored when its count falls
    // back to zero.
    std::map<std::string, int> unanswered;
    auto enqueuePresses = [&](CrawlResult::Screen& screen) {
        // A screen at the depth limit is recorded but not pressed and stays unexplored: with
        // maxDepth 14, a path of 13 presses is still extended, one of 14 is not.
        if (static_cast<int>(screen.path.size()) >= options.maxDepth) return;
        std::vector<std::string> presses = screen.buttons;
        presses.push_back("BACK");
        presses.push_back("WAIT");  // a player may also just wait: some screens move on by themselves
        int& open = unanswered[screen.key];
        for (const std::string& press : presses) {
            if (std::any_of(options.leaving.begin(), options.leaving.end(),
                            [&](const std::string& l) { return press.find(l) != std::string::npos; })) {
                result.presses.push_back({screen.key, press, "", "left the game (not followed)"});
                continue;
            }
            std::vector<std::string> path = screen.path;
            path.push_back(press);
            queue.push_back({screen.key, press, std::move(path)});
            ++open;
        }
        // Needed when `leaving` filtered out every press: no answer will come to set the flag.
        if (open == 0) screen.explored = true;
    };
    auto answer = [&](const Job& job, const Visit& v) {
        if (v.outcome == Visit::Outcome::Crashed) ++result.crashes;
        if (v.outcome != Visit::Outcome::Screen) {
            result.presses.push_back({job.from, job.press, "", std::string(outcomeName(v.outcome)) + " " + v.detail});
        } else {
            result.presses.push_back({job.from, job.press, v.key, "screen"});
            // Only the first answer with a given key stores the screen and its path; later ones
            // add just the press, which is what ends the search on cycles.
            if (!result.screens.count(v.key)) {
                result.screens[v.key] = {v.key, v.scene, job.path, v.buttons, v.faults, false};
                enqueuePresses(result.screens[v.key]);
            }
        }
        if (--unanswered[job.from] == 0) result.screens[job.from].explored = true;
    };
    enqueuePresses(result.screens[first.key]);

    std::vector<std::pair<Job, std::future<Visit>>> running;
    const auto jobs = static_cast<std::size_t>(std::max(1, options.jobs));
    // Once the budget is spent no run starts, but those under way are still awaited and recorded.
    // Presses left in the queue keep their screens unexplored.
    while (!running.empty() || (!queue.empty() && !overBudget())) {
        while (running.size() < jobs && !queue.empty() && !overBudget()) {
            Job job = std::move(queue.front());
            queue.pop_front();
            // The async policy is required: a deferred future never reports ready, and the loop
            // below would poll it forever.
            auto future = std::async(std::launch::async, visit, job.path);
            running.emplace_back(std::move(job), std::move(future));
        }
        for (auto it = running.begin(); it != running.end();) {
            // This short wait also keeps the polling from spinning; with 8 unfinished runs one
            // pass takes about 160 ms.
            if (it->second.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
                ++it;
                continue;
            }
            // An exception thrown inside the visit is rethrown here and ends the crawl.
            Visit v = it->second.get();
            Job job = std::move(it->first);
            it = running.erase(it);
            answer(job, v);
        }
    }
    // The same graph gives the same files, whichever run finished first.
    std::sort(result.presses.begin(), result.presses.end(),
              [](const CrawlResult::Press& a, const CrawlResult::Press& b) {
                  return std::tie(a.from, a.press) < std::tie(b.from, b.press);
              });
    // Screens that reach the main menu, walking the presses backwards from it.
    std::set<std::string> reaches;
    for (const auto& [key, s] : result.screens)
        if (s.scene == options.mainMenuScene) reaches.insert(key);
    // Repeats until a pass adds nothing. With presses A to B and B to the menu, in that order, the
    // first pass adds B, the second A, the third stops.
    for (bool grew = true; grew;) {
        grew = false;
        for (const CrawlResult::Press& p : result.presses)
            if (!p.to.empty() && reaches.count(p.to) && reaches.insert(p.from).second) grew = true;
    }
    // Only a screen whose presses were all made can be called a dead end.
    for (const auto& [key, s] : result.screens)
        if (s.explored && !reaches.count(key)) result.deadEnds.insert(key);
    return result;
}

VisitFn FixtureVisit(const nlohmann::json& graph) {
    // The graph is captured by value, so the function can outlive the caller's copy, and
    // concurrent calls only read it.
    return [graph](const std::vector<std::string>& path) {
        Visit v;
        std::string key = graph.at("start").get<std::string>();
        for (const std::string& press : path) {
            const nlohmann::json& buttons = graph.at("screens").at(key).at("buttons");
            if (!buttons.contains(press)) {
                // The screen stays the same, so the crawl records a press from the screen to
                // itself.
                if (press == "BACK" || press == "WAIT") continue;  // nothing happens here
                v.outcome = Visit::Outcome::Missing;
                v.detail = press;
                return v;
            }
            std::string to = buttons.at(press).get<std::string>();
            // LEFT and CRASH are reserved targets, tested before the name is used as a key; the
            // rest of the path is ignored.
            if (to == "LEFT") {
                v.outcome = Visit::Outcome::LeftGame;
                return v;
            }
            if (to == "CRASH") {
                v.outcome = Visit::Outcome::Crashed;
                return v;
            }
            key = to;
        }
        const nlohmann::json& s = graph.at("screens").at(key);
        v.key = key;
        v.scene = s.value("scene", key);
        // BACK is left out because the crawl adds it to every screen itself and would otherwise
        // press it twice.
        for (const auto& [name, to] : s.at("buttons").items())
            if (name != "BACK") v.buttons.push_back(name);
        v.faults = s.value("faults", nlohmann::json::array());
        return v;
    };
}

}  // namespace uicrawl

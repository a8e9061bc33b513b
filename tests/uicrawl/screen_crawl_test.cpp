// The crawler's search on small screen graphs: every press made once, a screen that cannot get
// back to the main menu reported as a dead end, crashes counted, leaving presses not followed.
#include <gtest/gtest.h>

#include "tools/uicrawl/lib/ScreenCrawl.h"

namespace {

using nlohmann::json;

// Launch -> menu; the menu opens a settings panel (closes back), a shop with no way out (the
// planted dead end), a crash and an exit.
const json kGraph = json::parse(R"({
  "start": "consent",
  "screens": {
    "consent":  {"scene": "Consent", "buttons": {"ok": "menu"}},
    "menu":     {"scene": "Main_Menu_myown",
                 "buttons": {"settings": "settings", "shop": "shop", "broken": "CRASH", "exit": "LEFT",
                             "WithdrawConsent": "consent"}},
    "settings": {"scene": "Main_Menu_myown", "buttons": {"close": "menu", "BACK": "menu"},
                 "faults": [{"kind": "buttons overlap", "widget": "a", "other": "b"}]},
    "shop":     {"scene": "Shop", "buttons": {"buy": "shop"}}
  }
})");

TEST(ScreenCrawl, Fixture_findsEveryScreen_thePlantedDeadEnd_crashesAndFaults) {
    uicrawl::CrawlOptions options;
    options.jobs = 2;
    uicrawl::CrawlResult r = uicrawl::Crawl(uicrawl::FixtureVisit(kGraph), options);

    EXPECT_EQ(r.screens.size(), 4u);
    EXPECT_EQ(r.deadEnds, (std::set<std::string>{"shop"}));
    EXPECT_EQ(r.crashes, 1);
    EXPECT_EQ(r.layoutFaults(), 1);
    // consent: ok, BACK, WAIT; menu: 5 buttons, BACK, WAIT; settings: close, BACK, WAIT; shop: buy, BACK, WAIT.
    EXPECT_EQ(r.presses.size(), 3u + 7u + 3u + 3u);
    EXPECT_EQ(r.Line(), "crawl: 4 screens, 16 presses, 1 dead ends, 1 layout faults, 1 crashes");

    // Withdrawing consent leaves the game: recorded, not followed (it would lead back to consent).
    bool withdrawRecorded = false;
    for (const auto& p : r.presses)
        if (p.press == "WithdrawConsent") withdrawRecorded = p.to.empty();
    EXPECT_TRUE(withdrawRecorded);
    EXPECT_NE(r.Dot().find("color=red"), std::string::npos) << "the dead end is marked in the graph";
}

TEST(ScreenCrawl, DepthBound_leavesScreensUnexplored_andNeverCallsThemDeadEnds) {
    uicrawl::CrawlOptions options;
    options.maxDepth = 1;  // only the launch screen's presses
    uicrawl::CrawlResult r = uicrawl::Crawl(uicrawl::FixtureVisit(kGraph), options);
    EXPECT_EQ(r.screens.size(), 2u);
    EXPECT_FALSE(r.screens.at("menu").explored);
    EXPECT_TRUE(r.deadEnds.empty()) << "the consent screen reaches the menu; the menu was not explored";
}

TEST(ScreenCrawl, LaunchThatCrashes_isOneCrashAndNoScreens) {
    const json graph = json::parse(R"({"start": "x", "screens": {}})");
    uicrawl::VisitFn crashing = [](const std::vector<std::string>&) {
        uicrawl::Visit v;
        v.outcome = uicrawl::Visit::Outcome::Crashed;
        return v;
    };
    uicrawl::CrawlResult r = uicrawl::Crawl(crashing, {});
    EXPECT_EQ(r.crashes, 1);
    EXPECT_TRUE(r.screens.empty());
}

}  // namespace

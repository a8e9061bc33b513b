// What the impression journal tells ad operations, and the frequency cap it records: every
// request, fill and show with the placement that asked; no fill offline; interstitial requests
// held back for the configured time after a full-screen ad (a house ad included) closed.
#include <fstream>
#include <nlohmann/json.hpp>

#include "MediationFixture.h"
#include "adsdk/AdIDs.h"
#include "engine/core/platform/Application.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/FrequencyCap.h"
#include "mediation/ImpressionJournal.h"

namespace {

using namespace mediationtest;
using nlohmann::json;

std::vector<json> journal() {
    std::vector<json> lines;
    std::ifstream in(mediation::ImpressionJournal::Path());
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

// "event placement network" of every line, in order.
std::vector<std::string> journalEvents(const std::string& kind = "") {
    std::vector<std::string> out;
    for (const json& j : journal())
        if (kind.empty() || j["kind"] == kind)
            out.push_back(j["event"].get<std::string>() + " " + j["placement"].get<std::string>() + " " +
                          j["network"].get<std::string>() + (j.contains("capped") ? " capped" : ""));
    return out;
}

class Journal : public MediationFixture {};

TEST_F(Journal, requestsFillsAndShows_carryTheAskingPlacement) {
    setOrder(0, {"fb", "admob"});
    AdSandbox::Force("admob", AdKind::Interstitial, AdOutcome::Ready);
    AdSandbox::Force("fb", AdKind::Interstitial, AdOutcome::Fill);
    start();
    manager().Load_Instertitial_Selection_Ad();
    engine_.step();
    // fb missed and its load fills later; admob had one ready and showed it.
    EXPECT_EQ(journalEvents("interstitial"),
              (std::vector<std::string>{"request selection fb", "request selection admob", "fill selection admob",
                                        "show selection admob"}));
    services::TestAdOverlay::CloseTop();
    engine_.advance(AdSandbox::Settings("fb", AdKind::Interstitial).latency + 0.1);
    EXPECT_EQ(journalEvents("interstitial").back(), "fill selection fb");
}

TEST_F(Journal, aBannerShownLaterByItsLoad_isTheBannerRequestsImpression) {
    setOrder(3, {"admob"});
    AdSandbox::Force("admob", AdKind::Banner, AdOutcome::Fill);
    start();
    manager().Load_Banner_Ad();
    // Another placement is being served when the banner's load comes back and shows it.
    mediation::MediationDecisions::SetPlacement("splash");
    engine_.advance(AdSandbox::Settings("admob", AdKind::Banner).latency + 0.1);
    const auto banner = journalEvents("banner");
    ASSERT_FALSE(banner.empty());
    for (const std::string& line : banner) EXPECT_NE(line.find(" banner admob"), std::string::npos) << line;
}

TEST_F(Journal, offline_nothingFills) {
    engine::Application::internetReachability = engine::NetworkReachability::NotReachable;
    setOrder(0, {"admob"});
    AdSandbox::Force("admob", AdKind::Interstitial, AdOutcome::Fill);
    start();
    for (int i = 0; i < 3; ++i) {
        manager().Load_Instertitial_Selection_Ad();
        engine_.advance(AdSandbox::Settings("admob", AdKind::Interstitial).latency + 0.1);
    }
    EXPECT_EQ(sdkCount("admob", "interstitial_show"), 0);
    for (const std::string& line : journalEvents()) EXPECT_EQ(line.rfind("request", 0), 0u) << line;
}

// The cap: seconds of real time since the last full-screen ad closed, for every interstitial
// placement; a house ad closing counts; a document without the attribute caps nothing.
TEST_F(Journal, frequencyCap_holdsInterstitialsBackForTheIntervalAfterAnyFullScreenAd) {
    struct Case {
        const char* name;
        const char* interval;  // nullptr: the document has no adMinInterval
        bool houseAdClosed;    // the ad that closed was a house ad
        double wait;
        bool shown;
    };
    for (const Case& c :
         {Case{"no attribute", nullptr, false, 10, true}, Case{"within the interval", "60", false, 10, false},
          Case{"after the interval", "60", false, 61, true}, Case{"house ad within", "60", true, 10, false},
          Case{"decimal interval", "2.5", false, 3, true}}) {
        SCOPED_TRACE(c.name);
        ZelAdSdk::AdIDs::AdMinInterval = c.interval ? std::optional<std::string>(c.interval) : std::nullopt;
        mediation::FrequencyCap::Reset();
        setOrder(1, {"admob"});
        AdSandbox::Force("admob", AdKind::Interstitial, AdOutcome::Ready);
        start();
        if (c.houseAdClosed) {
            mediation::AdsMainManagerController::raise_fullinster_crossbtn_Event();
        } else {
            manager().Load_Instertitial_GP_Ad();
            engine_.step();
            ASSERT_TRUE(services::TestAdOverlay::CloseTop());
        }
        engine_.advance(c.wait);
        clearRecords();
        AdSandbox::Force("admob", AdKind::Interstitial, AdOutcome::Ready);
        manager().Load_Instertitial_GP_Ad();
        engine_.step();
        EXPECT_EQ(sdkCount("admob", "interstitial_show"), c.shown ? 1 : 0);
        EXPECT_EQ(journalEvents().back() == "request gp none capped", !c.shown) << journalEvents().back();
        services::TestAdOverlay::CloseTop();
    }
}

}  // namespace

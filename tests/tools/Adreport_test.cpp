// The order advisor on small journals with known answers: the counts and rates per placement and
// network, fill times matched to the request before them, capped requests, lines that are no
// records, the suggested order, and the document written with only its orders replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/testing/TestEngine.h"
#include "tools/adconfig/ConfigValidator.h"
#include "tools/adconfig/TextFile.h"
#include "tools/adreport/AdreportCli.h"
#include "tools/adreport/DocumentOrders.h"
#include "tools/adreport/JournalStats.h"
#include "tools/adreport/OrderAdvisor.h"

namespace fs = std::filesystem;
using adreport::JournalStats;

namespace {

std::string line(const char* event, const char* placement, const char* network, double t, bool capped = false) {
    std::ostringstream text;
    text << R"({"event":")" << event << R"(","placement":")" << placement << R"(","network":")" << network
         << R"(","kind":"interstitial","t":)" << t << (capped ? R"(,"capped":true)" : "") << "}";
    return text.str();
}

// selection: fb asked 4 times (one capped), filled twice after 1 s and 3 s, shown once;
// admob asked twice, filled twice after 0.5 s, shown twice; chartboost asked once, never filled.
std::string selectionJournal() {
    std::string j;
    for (const std::string& l :
         {line("request", "selection", "fb", 10), line("fill", "selection", "fb", 11),
          line("request", "selection", "admob", 11), line("fill", "selection", "admob", 11.5),
          line("show", "selection", "admob", 12), line("request", "selection", "fb", 20),
          line("request", "selection", "fb", 30), line("fill", "selection", "fb", 33),
          line("show", "selection", "fb", 34), line("request", "selection", "fb", 40, true),
          line("request", "selection", "admob", 50), line("fill", "selection", "admob", 50.5),
          line("show", "selection", "admob", 51), line("request", "selection", "chartboost", 60)})
        j += l + "\n";
    return j;
}

}  // namespace

TEST(Adreport, countsRatesAndFillTimes_ofAKnownJournal) {
    JournalStats stats;
    std::istringstream journal(selectionJournal() +
                               // a show line written before events were journalled, and lines that are no records
                               R"({"placement":"gp","network":"unityads","kind":"interstitial","t":5})"
                               "\n"
                               "not json\n" +
                               std::string(20, '[') + std::string(20, ']') + "\n" +
                               R"({"placement":"gp","network":"fb"})"
                               "\n");
    stats.Read(journal);
    EXPECT_EQ(stats.Records(), 15);
    EXPECT_EQ(stats.Skipped(), 3);

    const auto& selection = stats.Placements().at("selection");
    const auto& fb = selection.at("fb");
    EXPECT_EQ(fb.requests, 4);
    EXPECT_EQ(fb.capped, 1);
    EXPECT_EQ(fb.fills, 2);
    EXPECT_EQ(fb.shows, 1);
    EXPECT_DOUBLE_EQ(fb.FillRate(), 0.5);
    EXPECT_DOUBLE_EQ(fb.ShowRate(), 0.25);
    // The fill at 33 answers the request at 30, not the unanswered one at 20.
    EXPECT_DOUBLE_EQ(fb.MedianFillSeconds(), 2.0);
    const auto& admob = selection.at("admob");
    EXPECT_DOUBLE_EQ(admob.ShowRate(), 1.0);
    EXPECT_DOUBLE_EQ(admob.MedianFillSeconds(), 0.5);
    EXPECT_LT(selection.at("chartboost").MedianFillSeconds(), 0);
    EXPECT_EQ(stats.Placements().at("gp").at("unityads").shows, 1);
}

TEST(Adreport, suggestedOrder_showRateThenFillTime_unaskedKeepTheirPlace) {
    adreport::NetworkStats fast{.requests = 4, .fills = 4, .shows = 2, .fillSeconds = {0.2}};
    adreport::NetworkStats slow{.requests = 2, .fills = 2, .shows = 1, .fillSeconds = {3.0}};
    adreport::NetworkStats best{.requests = 1, .fills = 1, .shows = 1, .fillSeconds = {5.0}};
    // "house" and "startapp" are seen but not in the order: never added.
    const std::map<std::string, adreport::NetworkStats> seen = {
        {"fb", slow}, {"admob", fast}, {"unityads", best}, {"house", best}, {"startapp", best}};
    const auto order = adreport::OrderAdvisor::Suggest({"fb", "admob", "unityad", "chartboost", "ironsource"}, seen,
                                                       "SelectionAdOrder");
    EXPECT_EQ(adreport::JoinOrder(order), "unityad,admob,fb,chartboost,ironsource");
    // The banner order names Unity Ads "unity".
    const auto banner = adreport::OrderAdvisor::Suggest({"admob", "unity"}, {{"unityads", best}}, "BannerAdOrder");
    EXPECT_EQ(adreport::JoinOrder(banner), "unity,admob");
}

TEST(Adreport, writesTheBaseDocumentWithOnlyItsOrdersReplaced_andTheResultValidates) {
    engine::testing::TestEngine engine;
    const fs::path journal = engine.persistentDir() / "impressions.jsonl", doc = engine.persistentDir() / "online.xml",
                   out = engine.persistentDir() / "advised.xml";
    std::ofstream(journal) << selectionJournal();
    const std::string base =
        adconfig::TextFile::Read(RINGSIDE_TEST_ASSETS_DIR "/config-plain/server/online.xml").content;
    ASSERT_FALSE(base.empty());
    ASSERT_TRUE(adreport::DocumentOrders::Value(base, "SelectionAdOrder").has_value());
    std::ofstream(doc) << base;

    const std::string args[] = {"adreport", journal.string(), "--base", doc.string(), "-o", out.string()};
    const char* argv[] = {args[0].c_str(), args[1].c_str(), args[2].c_str(),
                          args[3].c_str(), args[4].c_str(), args[5].c_str()};
    std::ostringstream stdoutText, stderrText;
    ASSERT_EQ(adreport::AdreportCli::Run(6, argv, stdoutText, stderrText), 0) << stderrText.str();
    EXPECT_NE(stdoutText.str().find("selection: SelectionAdOrder=\""), std::string::npos) << stdoutText.str();

    const std::string written = adconfig::TextFile::Read(out.string()).content;
    const std::string suggested = *adreport::DocumentOrders::Value(written, "SelectionAdOrder");
    EXPECT_EQ(suggested.substr(0, 9), "admob,fb,") << suggested;
    // Everything but that one value is byte for byte the base document.
    EXPECT_EQ(adreport::DocumentOrders::Replace(
                  written, {{"SelectionAdOrder", *adreport::DocumentOrders::Value(base, "SelectionAdOrder")}}),
              base);
    EXPECT_TRUE(adconfig::ConfigValidator::Validate(written, adconfig::DocumentType::Online).empty());
    // The base document itself is never written.
    EXPECT_EQ(adconfig::TextFile::Read(doc.string()).content, base);
}

TEST(Adreport, usageAndReadErrors_giveTheirExitStatus) {
    engine::testing::TestEngine engine;
    const fs::path dir = engine.persistentDir();
    std::ostringstream o, e;
    const char* noJournal[] = {"adreport"};
    EXPECT_EQ(adreport::AdreportCli::Run(1, noJournal, o, e), 2);
    const std::string missing = (dir / "none.jsonl").string();
    const char* unreadable[] = {"adreport", missing.c_str()};
    EXPECT_EQ(adreport::AdreportCli::Run(2, unreadable, o, e), 1);
    const std::string journal = (dir / "j.jsonl").string();
    std::ofstream(journal) << selectionJournal();
    const char* baseWithoutOut[] = {"adreport", journal.c_str(), "--base", journal.c_str()};
    EXPECT_EQ(adreport::AdreportCli::Run(4, baseWithoutOut, o, e), 2);
}

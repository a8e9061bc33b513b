// The analytics and package-manager stand-ins: what they answer and what they leave in the
// journal (in memory and as a JSON-lines file).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/testing/TestEngine.h"
#include "services/FacebookAppEvents.h"
#include "services/Flurry.h"
#include "services/InstalledApps.h"
#include "services/ServiceJournal.h"

using services::ServiceJournal;

// The mirror is switched on after one call has been recorded, to show that entries already in
// memory reach the file too.
TEST(ServiceJournal, calls_recordedInOrderAndMirroredAsJsonLines) {
    engine::testing::TestEngine engine;
    const auto path = engine.persistentDir() / "journal.jsonl";

    services::Flurry::LogEvent("before mirror");
    ASSERT_TRUE(ServiceJournal::WriteTo(path.string()));
    services::FacebookAppEvents::LogAppEvent("Consent Check", 1.0f, {{"level", "2"}});
    services::FacebookAppEvents::ActivateApp();

    // The file is read while the mirror is still on, so each record has to be in the file by the
    // time its call returns.
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    // Each line is parsed by itself. A record broken over two lines or only partly written would
    // make the parser throw and the test fail.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // Three and not two: the Flurry call made before WriteTo is the first line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["service"], "flurry");
    EXPECT_EQ(lines[0]["args"]["name"], "before mirror");
    EXPECT_EQ(lines[1]["call"], "LogAppEvent");
    EXPECT_EQ(lines[1]["args"]["valueToSum"], 1.0);
    EXPECT_EQ(lines[1]["args"]["parameters"]["level"], "2");
    EXPECT_EQ(lines[2]["call"], "ActivateApp");
    EXPECT_EQ(ServiceJournal::EntriesOf("facebook").size(), 2u);
    ServiceJournal::WriteTo("");
}

TEST(ServiceJournal, memoryKeepsOnlyTheLatestCalls_theMirrorKeepsAll) {
    engine::testing::TestEngine engine;
    const auto path = engine.persistentDir() / "journal.jsonl";
    ASSERT_TRUE(ServiceJournal::WriteTo(path.string()));
    // Three times the limit forces trimming. With at most MaxEntries kept, at least two thirds of
    // the calls must have been dropped.
    const std::size_t total = ServiceJournal::MaxEntries * 3;
    for (std::size_t i = 0; i < total; ++i) ServiceJournal::Record("flurry", "logEvent", {{"n", i}});
    ServiceJournal::WriteTo("");
    const auto& kept = ServiceJournal::Entries();
    EXPECT_LE(kept.size(), ServiceJournal::MaxEntries);
    // The lower bound leaves the journal free to drop old entries in batches, as long as at least
    // half the limit stays.
    EXPECT_GE(kept.size(), ServiceJournal::MaxEntries / 2);
    EXPECT_EQ(kept.size() + ServiceJournal::Dropped(), total);
    EXPECT_EQ(kept.back().args["n"], total - 1);  // the latest, in order
    // The calls are numbered from 0, so the oldest one kept bears the number of those dropped. If
    // 6 of 10 were dropped, 6 to 9 would remain, with 6 at the front and 9 at the back.
    EXPECT_EQ(kept.front().args["n"], ServiceJournal::Dropped());
    std::ifstream in(path);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    EXPECT_EQ(lines, total);
    EXPECT_TRUE(engine::Debug::ContainsSubstring("Service journal: over"));
}

TEST(FacebookAppEvents, Init_runsCallbackAndReportsInitialised) {
    engine::testing::TestEngine engine;
    // The id is set before Init because the journal entry made there records it.
    services::FacebookAppEvents::AppIds = {"1122334455667788"};
    EXPECT_FALSE(services::FacebookAppEvents::IsInitialized());
    bool called = false;
    // The flag turns true only if IsInitialized already holds inside the callback. No engine step
    // follows, so the callback must run before Init returns.
    services::FacebookAppEvents::Init([&] { called = called || services::FacebookAppEvents::IsInitialized(); });
    EXPECT_TRUE(called);
    const auto entries = ServiceJournal::EntriesOf("facebook");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].args["appId"], "1122334455667788");
}

TEST(InstalledApps, settingList_answersQueriesAndJournalsThem) {
    engine::testing::TestEngine engine;
    // Blanks around the names are trimmed and the empty item between the two commas is dropped.
    services::InstalledApps::SetInstalledFromSetting(" com.ringside.kickboxer , ,com.ringside.tagteam");
    EXPECT_EQ(services::InstalledApps::Installed(),
              (std::vector<std::string>{"com.ringside.kickboxer", "com.ringside.tagteam"}));
    EXPECT_TRUE(services::InstalledApps::GetPackageInfo("com.ringside.tagteam"));
    // The whole name has to match: this one is a prefix of both installed packages and still
    // counts as absent.
    EXPECT_FALSE(services::InstalledApps::GetPackageInfo("com.ringside"));
    const auto entries = ServiceJournal::EntriesOf("packages");
    // Only the two GetPackageInfo calls are journalled; setting the list and reading it back leave
    // no entry. The second entry is the failed lookup.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].args["installed"], false);
}

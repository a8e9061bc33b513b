// The ad sandbox: settings files (bad ones change nothing), seeded outcomes that repeat, and
// callbacks that arrive on the main loop after their latency, never inside the call.
#include "services/AdSandbox.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/platform/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "services/AudienceNetworkNativeAd.h"
#include "services/ServiceJournal.h"

namespace {

using services::AdKind;
using services::AdSandbox;

// Each rejected file must leave the settings as they were, including a file whose first entry is
// valid and whose second is not. A good file must then change the kind it names and leave the
// others alone.
TEST(AdSandbox, SettingsFile_badOnesNamedAndNothingApplied) {
    engine::testing::TestEngine t;
    const auto before = AdSandbox::Settings("admob", AdKind::Banner);
    struct Case {
        const char* text;
        const char* error;
    };
    // The fifth row is the telling one: its banner fill of 0.5 is valid and comes before the
    // out-of-range rewarded fill of 1.5. A loader that stored entries while still checking would
    // leave 0.5 on the admob banner, which the comparison with before.fill is there to catch.
    const Case cases[] = {
        {"not json", "is not valid JSON"},
        {R"({"nets": {}})", "\"networks\" object"},
        {R"({"networks": {"mopub": {}}})", "unknown network \"mopub\""},
        {R"({"networks": {"admob": {"video": {}}}})", "unknown ad kind \"video\""},
        {R"({"networks": {"admob": {"banner": {"fill": 0.5}, "rewarded": {"fill": 1.5}}}})", "must lie in [0, 1]"},
        {R"({"networks": {"fb": {"banner": {"latency": "slow"}}}})", "must be a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto path = t.persistentDir() / "sandbox.json";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the loader opens it. Opening it also truncates the text of the
        // previous row.
        std::ofstream(path) << c.text;
        auto error = AdSandbox::LoadSettingsFile(path.string());
        // The loader returns its error, so a value means failure. The assertion also guards the
        // dereferences below.
        ASSERT_TRUE(error);
        EXPECT_NE(error->find(c.error), std::string::npos) << *error;
        EXPECT_DOUBLE_EQ(AdSandbox::Settings("admob", AdKind::Banner).fill, before.fill);
    }
    EXPECT_TRUE(AdSandbox::LoadSettingsFile((t.persistentDir() / "missing.json").string()));

    std::ofstream(t.persistentDir() / "good.json")
        << R"({"networks": {"admob": {"banner": {"fill": 0.25, "latency": 2, "error": "Network error"}}}})";
    // No value here means that the file was accepted.
    EXPECT_FALSE(AdSandbox::LoadSettingsFile((t.persistentDir() / "good.json").string()));
    const auto after = AdSandbox::Settings("admob", AdKind::Banner);
    EXPECT_DOUBLE_EQ(after.fill, 0.25);
    EXPECT_DOUBLE_EQ(after.latency, 2);
    EXPECT_EQ(after.noFillError, "Network error");
    // The file does not name interstitials, so they keep their fill of 0.85: loading merges into
    // the settings and does not replace the network's whole entry.
    EXPECT_DOUBLE_EQ(AdSandbox::Settings("admob", AdKind::Interstitial).fill, 0.85);
}

TEST(AdSandbox, Load_resultAfterLatencyOnTheMainLoop_seededRunsRepeat_consentRecorded) {
    engine::testing::TestEngine t;
    // The journal entry of a load carries the consent, so the flag has to be set before the first
    // load for "personalised" to read true at the end.
    engine::PlayerPrefs::SetInt("ConsentAd", 1);
    // Reseeds, queues 40 loads and returns one character for each, '1' for filled and '0' for not.
    // The callbacks write to a local string by reference, so they must all have run before the
    // lambda returns; the size check of 40 shows that they have.
    auto draw = [&](std::uint64_t seed) {
        AdSandbox::Seed(seed);
        std::string outcomes;
        for (int i = 0; i < 40; ++i)
            AdSandbox::Load("fb", AdKind::Interstitial, "unit",
                            [&](bool filled, const std::string&) { outcomes += filled ? '1' : '0'; });
        EXPECT_TRUE(outcomes.empty());  // never inside the call
        // The two advances straddle the latency: the clock stands 0.1 s short of it after the
        // first and 0.1 s past it after the second. Reading the latency from the settings keeps
        // this true if the default changes.
        t.advance(AdSandbox::Settings("fb", AdKind::Interstitial).latency - 0.1);
        EXPECT_TRUE(outcomes.empty());
        t.advance(0.2);
        EXPECT_EQ(outcomes.size(), 40u);
        return outcomes;
    };
    const std::string first = draw(11);
    // Reseeding with 11 has to restart the sequence although 40 draws have been made since the
    // first seeding.
    EXPECT_EQ(draw(11), first);
    EXPECT_NE(draw(12), first);
    // Both outcomes occur at a 70 % fill.
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_NE(first.find('1'), std::string::npos);
    auto loads = services::ServiceJournal::EntriesOf("fb");
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.front().call, "load");
    EXPECT_EQ(loads.front().args["personalised"], true);
}

}  // namespace

namespace {

// The native-ad stand-in follows the sandbox file's "fb" native settings, as the other kinds do.
TEST(AdSandbox, SettingsFile_decidesNativeAds) {
    engine::testing::TestEngine t;
    namespace an = services::AudienceNetwork;
    an::NativeAd::ResetSandbox();
    struct Case {
        const char* settings;
        bool loads;
        const char* error;
    };
    // Fills of 0 and 1 make the outcome certain, so these rows need no seed.
    const Case cases[] = {
        {R"({"networks": {"fb": {"native": {"fill": 0, "latency": 0.2, "error": "Sandbox: no native"}}}})", false,
         "Sandbox: no native"},
        {R"({"networks": {"fb": {"native": {"fill": 1, "latency": 0.2}}}})", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        std::ofstream(t.persistentDir() / "sandbox.json") << c.settings;
        ASSERT_FALSE(AdSandbox::LoadSettingsFile((t.persistentDir() / "sandbox.json").string()));
        auto ad = an::NativeAd::Create("native-1");
        bool loaded = false;
        // The marker tells an error callback that never ran from one that ran with an empty text.
        std::string error = "(none)";
        // Both handlers refer to locals of this loop pass, so the result has to arrive before the
        // pass ends. The clock reaches 0.3 s, past the latency of 0.2 s in both rows.
        ad->NativeAdDidLoad = [&] { loaded = true; };
        ad->NativeAdDidFailWithError = [&](const std::string& e) { error = e; };
        ad->LoadAd();
        t.advance(0.1);
        EXPECT_FALSE(loaded || error != "(none)");  // not before the file's latency
        t.advance(0.2);
        EXPECT_EQ(loaded, c.loads);
        // Together with the line above, this shows that the expected handler ran and the other did
        // not: a filled load leaves the marker in place, and an unfilled one brings the file's own
        // text.
        EXPECT_EQ(error, c.loads ? "(none)" : c.error);
    }
}

}  // namespace

// The impression journal on a real file: a line is appended whole or not at all when the disk
// cuts a write short, a half line left by a killed run is dropped, and the journal rotates into
// one previous file once it reaches its size.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/testing/TestEngine.h"
#include "mediation/ImpressionJournal.h"

namespace {

namespace fs = std::filesystem;
using mediation::ImpressionJournal;

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Every line is one whole JSON object, the last one ends with its line end.
void expectWholeLines(const std::string& path, std::size_t count) {
    const std::string text = contentOf(path);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const auto lines = linesOf(path);
    EXPECT_EQ(lines.size(), count);
    for (const std::string& line : lines) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

bool append(const char* network) { return ImpressionJournal::Append("menu", network, "interstitial", true); }

// A file size limit makes the kernel cut a write short exactly as a full disk does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

TEST(ImpressionJournal, aShortWriteIsTakenBack_andTheNextLineStartsClean) {
    engine::testing::TestEngine te;
    ASSERT_TRUE(append("admob"));
    ASSERT_TRUE(append("unityads"));
    const auto size = fs::file_size(ImpressionJournal::Path());
    {
        FileSizeLimit full(size + 20);  // room for part of a line only
        EXPECT_FALSE(append("chartboost"));
    }
    EXPECT_EQ(fs::file_size(ImpressionJournal::Path()), size);
    EXPECT_TRUE(engine::Debug::ContainsSubstring("Impression journal: cannot append to "));
    ASSERT_TRUE(append("ironsource"));  // space again
    expectWholeLines(ImpressionJournal::Path(), 3);
    EXPECT_NE(linesOf(ImpressionJournal::Path()).back().find("ironsource"), std::string::npos);
}

TEST(ImpressionJournal, aHalfLineLeftByAKilledRun_isDroppedBeforeTheNextLine) {
    engine::testing::TestEngine te;
    ASSERT_TRUE(append("admob"));
    std::ofstream(ImpressionJournal::Path(), std::ios::app | std::ios::binary) << "{\"time\": \"2027-01-01T";
    ASSERT_TRUE(append("unityads"));
    expectWholeLines(ImpressionJournal::Path(), 2);
}

TEST(ImpressionJournal, aFullJournalBecomesThePreviousOne_andAFreshOneStarts) {
    engine::testing::TestEngine te;
    const std::string filler = R"({"time": "2027-01-01T00:00:00Z", "placement": "old"})";
    std::string old;
    while (static_cast<std::int64_t>(old.size() + filler.size()) + 1 <= ImpressionJournal::kRotateBytes - 40)
        old += filler + '\n';
    std::ofstream(ImpressionJournal::Path(), std::ios::binary) << old;
    std::ofstream(ImpressionJournal::PreviousPath()) << "an older previous journal\n";
    const std::string before = contentOf(ImpressionJournal::Path());
    ASSERT_TRUE(append("admob"));  // over the size: rotates first
    EXPECT_EQ(contentOf(ImpressionJournal::PreviousPath()), before);
    expectWholeLines(ImpressionJournal::Path(), 1);
    ASSERT_TRUE(append("unityads"));
    expectWholeLines(ImpressionJournal::Path(), 2);
    EXPECT_EQ(contentOf(ImpressionJournal::PreviousPath()), before);
}

}  // namespace

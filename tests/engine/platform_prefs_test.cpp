// Stored preferences: typed round trips across a reopened store, a writer killed mid-write,
// and a damaged file set aside.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {
class Prefs : public ::testing::Test {
protected:
    engine::testing::TestEngine t;
    std::string file() const { return (t.persistentDir() / "prefs.sqlite").string(); }
};
}  // namespace

TEST_F(Prefs, valuesSurviveAReopenedStoreWithTheirTypes) {
    PlayerPrefs::SetInt("Superheros", 3);
    PlayerPrefs::SetFloat("Sound_Value", 0.25f);
    PlayerPrefs::SetString("GameId", "Zel_");
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    PlayerPrefs::Open(file());
    EXPECT_EQ(PlayerPrefs::GetInt("Superheros"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sound_Value"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("GameId"), "Zel_");
    // Absent keys and keys of another type read as the default.
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("GameId", -1), -1);
    EXPECT_TRUE(PlayerPrefs::HasKey("GameId"));
    PlayerPrefs::DeleteKey("GameId");
    EXPECT_FALSE(PlayerPrefs::HasKey("GameId"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Close();
    PlayerPrefs::Open(file());
    EXPECT_FALSE(PlayerPrefs::HasKey("Superheros"));
}

TEST_F(Prefs, aWriterKilledMidWriteLeavesAReadableStoreWithEveryFinishedValue) {
    PlayerPrefs::Close();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPrefs::Open(file());
        PlayerPrefs::SetString("saved", "before the kill");
        (void)!write(ready[1], "x", 1);
        for (int i = 0;; ++i) PlayerPrefs::SetInt("counter", i);  // killed somewhere in here
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    usleep(50 * 1000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    PlayerPrefs::Open(file());
    EXPECT_EQ(PlayerPrefs::GetString("saved"), "before the kill");
    EXPECT_GT(PlayerPrefs::GetInt("counter", -1), 0);
    EXPECT_FALSE(Debug::ContainsSubstring("damaged"));
}

TEST_F(Prefs, aDamagedFileIsSetAsideAndAFreshStoreBegins) {
    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::Close();
    namespace fs = std::filesystem;
    fs::remove(file() + "-wal");
    fs::remove(file() + "-shm");
    {
        std::ofstream out(file(), std::ios::binary | std::ios::trunc);
        out << "this is not a database, just some garbage bytes that fill the header of the file......";
    }
    PlayerPrefs::Open(file());
    EXPECT_TRUE(Debug::ContainsSubstring("was damaged; it was set aside"));
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    PlayerPrefs::SetInt("y", 2);
    PlayerPrefs::Close();
    PlayerPrefs::Open(file());
    EXPECT_EQ(PlayerPrefs::GetInt("y"), 2);
    int asides = 0;
    for (auto& e : fs::directory_iterator(t.persistentDir()))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) ++asides;
    EXPECT_GE(asides, 1);
}

// Stored preferences: typed round trips across a reopened store, a writer killed mid-write, damaged
// files set aside without ever replacing one, stores that cannot be written (full disk, read-only
// folder, locked by another process), rows that do not fit, and values committed together.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Checks PlayerPrefs against real SQLite files kept in the test engine's persistent folder. The
// engine has already opened the store at file(), so tests set values straight away, then Close and
// Open to force the next reads to come from disk. Results are judged three ways: by what the
// getters return, by the captured log lines, and by rows read over a second SQLite connection that
// bypasses PlayerPrefs. FaultFolder and Locker supply outside faults such as a full disk or a lock
// held by another process. PlayerPrefs is static, so a getter answers for whichever store was
// opened last.
class Prefs : public ::testing::Test {
protected:
    engine::testing::TestEngine t;
    std::string file() const { return (t.persistentDir() / "prefs.sqlite").string(); }
};

// Counts lines, not occurrences: a line holding the text twice adds one. The count goes back to
// the last Debug::ClearCapture, so callers clear just before the step they want to measure.
int countLinesWith(std::string_view part) {
    int n = 0;
    for (const std::string& line : Debug::CapturedTexts())
        if (line.find(part) != std::string::npos) ++n;
    return n;
}

// Directory order is unspecified, so callers sort what they get back or look only at the count.
std::vector<fs::path> asideFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        // SQLite's -wal and -shm companions may stand next to a set-aside database. Leaving them
        // out makes one damaged store count as one file.
        if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            out.push_back(e.path());
    }
    return out;
}

// Runs SQL on the file through a connection of its own, as another program would.
void sqlOn(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only; it compiles here because the function returns
    // void.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    // Runs the statements in order and stops at the first that fails. The message is allocated by
    // SQLite, hence sqlite3_free, which accepts the null left by a success.
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

// Returns -1 when the query cannot be run, so an unreadable store is not mistaken for one with 0
// matching rows. The condition "1" is true for each row and counts the whole table.
int rowsOn(const std::string& path, const std::string& where) {
    sqlite3* db = nullptr;
    // Opening read-only keeps the check from creating a missing database and then reporting on an
    // empty one.
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    std::string sql = "SELECT count(*) FROM prefs WHERE " + where + ";";
    int n = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    // A failed prepare leaves the statement null, which finalize accepts.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// Fills what is left of the file system under `dir` with one file.
void fillUp(const fs::path& dir) {
    std::ofstream out(dir / "filler", std::ios::binary);
    // Each block is flushed at once, so a full disk shows in the stream state and ends the loop
    // instead of staying hidden in the buffer.
    std::string block(4096, 'f');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) out.flush();
    // Goes on byte by byte where a whole block no longer fits. If even this file cannot be opened,
    // the first put fails and the loop ends.
    std::ofstream tail(dir / "filler-tail", std::ios::binary);
    while (tail.put('f')) tail.flush();
}

// Removing a file that is not there is no error, so this also serves a test that wrote only
// "filler".
void makeRoom(const fs::path& dir) {
    fs::remove(dir / "filler");
    fs::remove(dir / "filler-tail");
}

// A folder of its own for the fault cases: a small tmpfs when the test may mount one.
class FaultFolder {
public:
    FaultFolder(const fs::path& under) : dir_(under / "faults") {
        fs::create_directories(dir_);
        // Mounting needs privileges. A refusal is recorded, not thrown, and the plain folder stays
        // usable for the cases that can do without a mount. The 256k cap makes the disk fill after
        // 262144 bytes at most.
        mounted_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    // Write permission comes back first so that a plain folder can be cleaned up later. MNT_DETACH
    // lets the unmount go through even if a file inside is still open.
    ~FaultFolder() {
        SetReadOnly(false);
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const fs::path& dir() const { return dir_; }
    // A read-only remount stops even root from writing; without it a folder mode stops others.
    void SetReadOnly(bool on) {
        // Nothing is remounted when the state already matches, as in the destructor of a folder
        // that was not made read-only.
        if (on == readOnly_) return;
        readOnly_ = on;
        if (mounted_) {
            ::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | (on ? MS_RDONLY : 0), "size=256k");
        } else {
            // Mode 0555 still allows listing and reading, so stored values stay readable while new
            // files are refused.
            fs::permissions(dir_, on ? fs::perms(0555) : fs::perms(0755));
        }
    }

private:
    fs::path dir_;
    bool mounted_ = false;
    bool readOnly_ = false;
};

// Another process holding the store until it is told to let go: the whole file (exclusive
// locking mode, as a second copy of the game would) or only the right to write.
class Locker {
public:
    // WholeFile relies on exclusive locking mode, where SQLite keeps its lock after COMMIT until
    // the connection closes, so other processes cannot even read. Writing leaves a BEGIN IMMEDIATE
    // transaction open, which bars other writers but lets readers in.
    enum Hold { WholeFile, Writing };
    Locker(const std::string& path, Hold hold) {
        // One pipe carries the child's report to the parent, the other carries the order to let
        // go. If either cannot be made, holding_ stays 'n' and the caller's check on holding()
        // fails.
        int ready[2];
        if (pipe(ready) != 0 || pipe(release_) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            sqlite3* db = nullptr;
            sqlite3_open(path.c_str(), &db);
            const char* sql =
                hold == WholeFile ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;" : "BEGIN IMMEDIATE;";
            // The parent's constructor blocks until this byte comes, so once a Locker exists the
            // lock has been either taken or refused.
            char ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? 'y' : 'n';
            (void)!::write(ready[1], &ok, 1);
            // The child sleeps in this read with the lock held; closing the connection afterwards
            // is what frees it.
            char c;
            (void)!::read(release_[0], &c, 1);
            sqlite3_close(db);
            // _exit skips the exit handlers and static destructors that the child inherited from
            // the test process.
            _exit(0);
        }
        (void)!::read(ready[0], &holding_, 1);
        ::close(ready[0]);
        ::close(ready[1]);
    }
    bool holding() const { return holding_ == 'y'; }
    ~Locker() { Release(); }
    // Waits for the child to end, so the lock is gone on return. Setting pid_ to 0 turns a second
    // call, such as the destructor's, into a no-op. This process keeps a read end of the pipe too,
    // so writing after the child has gone raises no SIGPIPE.
    void Release() {
        if (pid_ <= 0) return;
        (void)!::write(release_[1], "x", 1);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    // Lets go after `ms` without the test waiting for it.
    void ReleaseAfter(int ms) {
        // The thread copies the descriptor and the delay instead of capturing this, so it does not
        // touch the Locker object when it wakes.
        std::thread([fd = release_[1], ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            (void)!::write(fd, "x", 1);
        }).detach();
    }

private:
    pid_t pid_ = 0;
    int release_[2] = {-1, -1};
    char holding_ = 'n';
};

}  // namespace

TEST_F(Prefs, valuesSurviveAReopenedStoreWithTheirTypes) {
    PlayerPrefs::SetInt("Superheros", 3);
    PlayerPrefs::SetFloat("Sound_Value", 0.25f);
    PlayerPrefs::SetString("GameId", "Zel_");
    PlayerPrefs::Save();
    // Closing drops the open store, so the getters below can answer only from what reached the
    // file.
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
    // No Save follows, so the reopened store shows that the deletion reaches the file without one.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Close();
    PlayerPrefs::Open(file());
    EXPECT_FALSE(PlayerPrefs::HasKey("Superheros"));
}

TEST_F(Prefs, aWriterKilledMidWriteLeavesAReadableStoreWithEveryFinishedValue) {
    // An SQLite connection must not be carried across a fork, so the store is closed here and each
    // process opens its own.
    PlayerPrefs::Close();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPrefs::Open(file());
        // The child calls neither Save nor Close. What the parent finds later was therefore
        // committed by the setters themselves.
        PlayerPrefs::SetString("saved", "before the kill");
        (void)!write(ready[1], "x", 1);
        for (int i = 0;; ++i) PlayerPrefs::SetInt("counter", i);  // killed somewhere in here
    }
    char c;
    // The byte arrives only after SetString has returned, so "saved" counts as finished before the
    // kill.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    // Gives the counter time to get past 0: the check below needs at least the write of 1 to be on
    // disk, and its default of -1 would expose a missing key.
    usleep(50 * 1000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // The child's loop has no end of its own; this confirms that the signal stopped it and not an
    // early exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    PlayerPrefs::Open(file());
    EXPECT_EQ(PlayerPrefs::GetString("saved"), "before the kill");
    EXPECT_GT(PlayerPrefs::GetInt("counter", -1), 0);
    EXPECT_FALSE(Debug::ContainsSubstring("damaged"));
}

// Only what SQLite itself calls damaged is set aside, and a second set-aside in the same second
// keeps the first one's file.
TEST_F(Prefs, damagedFilesAreSetAsideUnderNamesThatNeverReplaceEachOther) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> damage;
    };
    std::vector<Case> cases = {
        {"not a database",
         [](const std::string& path) {
             // Truncation replaces the database with plain text, so SQLite finds no valid header.
             std::ofstream out(path, std::ios::binary | std::ios::trunc);
             out << "this is not a database, just some garbage bytes that fill the header of the file......";
         }},
        {"a damaged page",
         [](const std::string& path) {
             // Leaving WAL mode puts all the content into the main file, where the bytes below can
             // hit it. The 200 rows of 400 characters add about 80000 bytes, enough to reach past
             // the damaged range.
             sqlOn(path,
                   "PRAGMA journal_mode=DELETE; CREATE TABLE IF NOT EXISTS filler (t TEXT);"
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                   "INSERT INTO filler SELECT printf('%0400d', i) FROM n;");
             std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
             // The junk covers bytes 12288 to 28671. The database header at the start stays
             // intact, so the file still looks like SQLite and the fault shows only when the pages
             // are read.
             f.seekp(4096 * 3);
             std::string junk(4096 * 4, '\xA5');
             f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
    };
    std::vector<std::string> contents;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::SetInt("x", 1);
        PlayerPrefs::Close();
        c.damage(file());
        // A leftover WAL could supply good copies of the damaged pages and hide the fault.
        fs::remove(file() + "-wal");
        fs::remove(file() + "-shm");
        std::ifstream in(file(), std::ios::binary);
        // Records the damaged bytes before Open sees them, for the comparison with the set-aside
        // files at the end.
        contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        Debug::ClearCapture();
        PlayerPrefs::Open(file());
        EXPECT_EQ(countLinesWith("was damaged"), 1);
        EXPECT_TRUE(PlayerPrefs::persistent());
        // The key was set before the damage, so its absence shows that a new, empty store took the
        // file's place; "y" then shows that the new store really keeps values.
        EXPECT_FALSE(PlayerPrefs::HasKey("x"));
        PlayerPrefs::SetInt("y", 2);
        PlayerPrefs::Close();
        PlayerPrefs::Open(file());
        EXPECT_EQ(PlayerPrefs::GetInt("y"), 2);
    }
    // Both cases ran within a few milliseconds: each damaged file is kept whole.
    auto asides = asideFiles(t.persistentDir());
    ASSERT_EQ(asides.size(), cases.size());
    std::vector<std::string> kept;
    for (const fs::path& p : asides) {
        std::ifstream in(p, std::ios::binary);
        kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Directory order need not follow case order, so both lists are sorted before they are
    // compared.
    std::sort(kept.begin(), kept.end());
    std::sort(contents.begin(), contents.end());
    EXPECT_TRUE(kept == contents) << "a set-aside file differs from the damaged file it keeps";
}

// A store that cannot be written is never set aside: the run goes on with its values in memory, one
// line says so, and once the fault is gone the file still holds every value it had committed.
TEST_F(Prefs, aStoreThatCannotBeWrittenKeepsItsValuesAndTheRunGoesOnInMemory) {
    struct Case {
        const char* what;
        bool needsMount;
        bool duringRun;       // the fault comes after the store was opened
        bool storedReadable;  // the stored values can still be read under the fault
        std::function<void(FaultFolder&, const std::string&, std::unique_ptr<Locker>&)> fault;
        std::function<void(FaultFolder&, std::unique_ptr<Locker>&)> mend;
    };
    std::vector<Case> cases = {
        {"full disk at open", true, false, true, [](FaultFolder& f, auto&, auto&) { fillUp(f.dir()); },
         [](FaultFolder& f, auto&) { makeRoom(f.dir()); }},
        {"disk fills during the run", true, true, true, [](FaultFolder& f, auto&, auto&) { fillUp(f.dir()); },
         [](FaultFolder& f, auto&) { makeRoom(f.dir()); }},
        {"read-only folder", false, false, true, [](FaultFolder& f, auto&, auto&) { f.SetReadOnly(true); },
         [](FaultFolder& f, auto&) { f.SetReadOnly(false); }},
        {"locked during the run", false, true, true,
         [](FaultFolder&, const std::string& path, std::unique_ptr<Locker>& l) {
             l = std::make_unique<Locker>(path, Locker::Writing);
             ASSERT_TRUE(l->holding());
         },
         [](FaultFolder&, std::unique_ptr<Locker>& l) { l.reset(); }},
    };
    PlayerPrefs::busyTimeoutMs = 100;
    const std::string big(20000, 'v');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FaultFolder folder(t.persistentDir() / c.what);
        if (c.needsMount && !folder.mounted()) {
            ADD_FAILURE() << "cannot mount a small tmpfs here (not root?)";
            continue;
        }
        if (!folder.mounted() && geteuid() == 0 && std::string(c.what) == "read-only folder") {
            ADD_FAILURE() << "root ignores folder modes and no read-only mount is possible";
            continue;
        }
        const std::string path = (folder.dir() / "prefs.sqlite").string();
        PlayerPrefs::Open(path);
        PlayerPrefs::SetInt("Superheros", 4);
        PlayerPrefs::SetString("GameId", "Zel_");
        std::unique_ptr<Locker> locker;
        if (!c.duringRun) PlayerPrefs::Close();
        Debug::ClearCapture();
        c.fault(folder, path, locker);
        if (!c.duringRun) PlayerPrefs::Open(path);

        for (int i = 0; i < 5; ++i) PlayerPrefs::SetString("image" + std::to_string(i), big);
        PlayerPrefs::SetInt("Superheros", 7);
        PlayerPrefs::DeleteKey("GameId");
        EXPECT_FALSE(PlayerPrefs::persistent());
        EXPECT_EQ(PlayerPrefs::GetInt("Superheros"), 7);  // reads return what was set
        EXPECT_EQ(PlayerPrefs::GetString("image4"), big);
        EXPECT_FALSE(PlayerPrefs::HasKey("GameId"));
        EXPECT_EQ(countLinesWith("values last for this run only"), 1);
        EXPECT_EQ(countLinesWith("PlayerPrefs:"), 1);
        if (!c.duringRun && c.storedReadable) {
            PlayerPrefs::Close();
            PlayerPrefs::Open(path);
            EXPECT_EQ(PlayerPrefs::GetString("GameId"), "Zel_") << "stored values readable under the fault";
        }

        PlayerPrefs::Close();
        c.mend(folder, locker);
        PlayerPrefs::Open(path);
        EXPECT_TRUE(PlayerPrefs::persistent());
        EXPECT_EQ(PlayerPrefs::GetInt("Superheros"), 4);
        EXPECT_EQ(PlayerPrefs::GetString("GameId"), "Zel_");
        EXPECT_FALSE(PlayerPrefs::HasKey("image0"));
        EXPECT_TRUE(asideFiles(folder.dir()).empty());
        EXPECT_FALSE(Debug::ContainsSubstring("damaged"));
        PlayerPrefs::SetInt("after", 1);
        PlayerPrefs::Close();
        PlayerPrefs::Open(path);
        EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
        PlayerPrefs::Close();
    }
}

// Another copy of the game holding the store does not hold up the start: the run begins at once on
// its values in memory and takes the store up as soon as it is free, writing the run's changes to it.
TEST_F(Prefs, aStoreLockedAtOpen_startsAtOnceInMemory_andIsTakenUpOnceFree) {
    PlayerPrefs::SetInt("Superheros", 4);
    PlayerPrefs::SetString("GameId", "Zel_");
    PlayerPrefs::Close();
    PlayerPrefs::busyTimeoutMs = 120000;  // a start that waited for the lock would never end here
    PlayerPrefs::retrySeconds = 0;
    auto locker = std::make_unique<Locker>(file(), Locker::WholeFile);
    ASSERT_TRUE(locker->holding());
    Debug::ClearCapture();
    PlayerPrefs::Open(file());
    EXPECT_FALSE(PlayerPrefs::persistent());
    EXPECT_EQ(countLinesWith("is locked by another process"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Superheros", -1), -1);  // not readable while held
    {
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("Robot", 1);
        PlayerPrefs::SetString("GameId", "Ringside");
    }
    PlayerPrefs::SetInt("Robot", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Robot"), 2);

    locker.reset();
    EXPECT_TRUE(PlayerPrefs::persistent());                   // the next look finds it free
    EXPECT_EQ(PlayerPrefs::GetInt("Superheros"), 4);          // the stored values are back
    EXPECT_EQ(PlayerPrefs::GetString("GameId"), "Ringside");  // with the run's changes on top
    EXPECT_EQ(PlayerPrefs::GetInt("Robot"), 2);
    EXPECT_EQ(countLinesWith("is free again"), 1);
    PlayerPrefs::SetInt("after", 3);
    PlayerPrefs::Close();
    PlayerPrefs::Open(file());
    EXPECT_EQ(PlayerPrefs::GetInt("Superheros"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("GameId"), "Ringside");
    EXPECT_EQ(PlayerPrefs::GetInt("Robot"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 3);
    EXPECT_FALSE(Debug::ContainsSubstring("values last for this run only"));
}

// Changes made while the store was held reach it at the end of the run if it is free by then.
TEST_F(Prefs, aStoreLockedAtOpen_getsTheRunsChangesAtClose) {
    PlayerPrefs::Close();
    PlayerPrefs::retrySeconds = 3600;
    auto locker = std::make_unique<Locker>(file(), Locker::WholeFile);
    ASSERT_TRUE(locker->holding());
    PlayerPrefs::Open(file());
    PlayerPrefs::SetInt("Robot", 5);
    locker.reset();
    PlayerPrefs::Close();
    PlayerPrefs::Open(file());
    EXPECT_TRUE(PlayerPrefs::persistent());
    EXPECT_EQ(PlayerPrefs::GetInt("Robot"), 5);
}

TEST_F(Prefs, rowsThatDoNotFitTheTableAreSkippedWithOneLine) {
    PlayerPrefs::SetInt("good", 5);
    PlayerPrefs::Close();
    // Six of the seven rows are odd: a null key, a blob key, an unknown kind, text in an integer
    // column, 9999999999 (above the int limit of 2147483647) and a string row without text. Only
    // 'float' is well formed.
    sqlOn(file(),
          "INSERT INTO prefs (key, kind, ival) VALUES (NULL, 0, 1);"
          "INSERT INTO prefs (key, kind, ival) VALUES (X'00ff', 0, 1);"
          "INSERT INTO prefs (key, kind, ival) VALUES ('kind', 9, 1);"
          "INSERT INTO prefs (key, kind, ival) VALUES ('int as text', 0, 'seven');"
          "INSERT INTO prefs (key, kind, ival) VALUES ('too big', 0, 9999999999);"
          "INSERT INTO prefs (key, kind, sval) VALUES ('no text', 2, NULL);"
          "INSERT INTO prefs (key, kind, fval) VALUES ('float', 1, 0.5);");
    PlayerPrefs::Open(file());
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 5);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("float"), 0.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("kind"));
    EXPECT_FALSE(PlayerPrefs::HasKey("int as text"));
    EXPECT_FALSE(PlayerPrefs::HasKey("too big"));
    EXPECT_FALSE(PlayerPrefs::HasKey("no text"));
    EXPECT_EQ(countLinesWith("PlayerPrefs: skipped 6 rows of "), 1);
    EXPECT_TRUE(PlayerPrefs::persistent());
    // Rows that do not fit are not damage: the file stays in place and in use.
    EXPECT_TRUE(asideFiles(t.persistentDir()).empty());
    // The odd rows stay on disk for someone to look at; the store keeps working.
    PlayerPrefs::SetInt("Robot", 2);
    PlayerPrefs::Close();
    PlayerPrefs::Open(file());
    EXPECT_EQ(PlayerPrefs::GetInt("Robot"), 2);
}

TEST_F(Prefs, aBatchReachesTheFileAllAtOnceOrNotAtAll) {
    {
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("Superheros", 1);
        PlayerPrefs::SetInt("Robot", 2);
        // Set and deleted within one batch, Robot must leave no row. Of the three keys touched,
        // two reach the file.
        PlayerPrefs::DeleteKey("Robot");
        PlayerPrefs::SetString("image", "Fighter3");
        EXPECT_EQ(PlayerPrefs::GetString("image"), "Fighter3");  // seen at once
        // A second connection sees only committed data, which is how the test tells memory from
        // disk.
        EXPECT_EQ(rowsOn(file(), "1"), 0);                       // not yet on disk
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_EQ(rowsOn(file(), "1"), 2);
    EXPECT_EQ(rowsOn(file(), "key = 'Robot'"), 0);

    // On a disk with room for the first value only, none of the batch is kept.
    FaultFolder folder(t.persistentDir());
    ASSERT_TRUE(folder.mounted()) << "cannot mount a small tmpfs here (not root?)";
    const std::string path = (folder.dir() / "prefs.sqlite").string();
    // From here on PlayerPrefs works on the small disk and no longer on the engine's own store.
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("Superheros", 1);
    {
        std::ofstream pad(folder.dir() / "filler", std::ios::binary);
        std::string block(4096, 'f');
        auto space = fs::space(folder.dir()).available;
        // Stops three blocks short: with 40 blocks free it writes 37 and leaves 12288 bytes, room
        // for the small value but not for the 200000-byte one.
        for (std::uintmax_t i = 0; i + 3 < space / 4096; ++i) pad.write(block.data(), 4096);
    }
    {
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("LevelOpen", 5);
        PlayerPrefs::SetString("image", std::string(200000, 'p'));
        EXPECT_FALSE(batch.Commit());
    }
    // A failed commit takes nothing back in memory; the run goes on with the values it set.
    EXPECT_EQ(PlayerPrefs::GetInt("LevelOpen"), 5);
    PlayerPrefs::Close();
    makeRoom(folder.dir());
    // LevelOpen alone would have fitted, so its absence shows that the batch was undone as a
    // whole. Superheros, committed earlier, is still there.
    EXPECT_EQ(rowsOn(path, "key = 'LevelOpen'"), 0);
    EXPECT_EQ(rowsOn(path, "key = 'Superheros'"), 1);
}

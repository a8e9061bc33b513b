#include "engine/core/platform/PlayerPrefs.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/LogText.h"
#include "engine/core/platform/detail/PrefsFile.h"
#include "engine/core/platform/detail/PrefsRows.h"

namespace engine {

namespace {

using detail::PrefValue;

// One change to the store: a value set, a key deleted (no value), or every key deleted.
struct Change {
    enum Kind { Set, Delete, Clear } kind;
    std::string key;
    PrefValue value;
};

struct Store {
    sqlite3* db = nullptr;
    std::string path;
    bool opened = false;
    bool persistent = true;
    std::unordered_map<std::string, PrefValue> values;
    int batchDepth = 0;
    std::vector<Change> pending;
    // Locked by another process at open: the run's changes wait in `unwritten` and the store is
    // tried again at `nextTry`, without holding up the frame.
    bool waitingForLock = false;
    std::vector<Change> unwritten;
    std::chrono::steady_clock::time_point nextTry;
};

// How long the open waits for a lock before the run starts on its values in memory.
constexpr int kOpenWaitMs = 100;

Store& store() {
    static Store s;
    return s;
}

// What stopped an attempt on the store.
enum class Fault { None, Damaged, Busy, Unwritable };

struct Outcome {
    Fault fault = Fault::None;
    std::string reason;
};

Fault faultOf(int rc) {
    // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xFF = 5, SQLITE_BUSY.
    switch (rc & 0xFF) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
            return Fault::None;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return Fault::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Fault::Busy;
        default:
            return Fault::Unwritable;
    }
}

// The message is copied into the Outcome here because SQLite's own text does not outlive the
// connection.
Outcome outcomeOf(sqlite3* db, int rc) { return {faultOf(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)}; }

void closeDb(Store& s) {
    if (s.db) sqlite3_close_v2(s.db);
    s.db = nullptr;
}

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// quick_check answers "ok" or the damage it found.
Outcome quickCheck(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    Outcome out;
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st, 0);
        std::string answer = text ? reinterpret_cast<const char*>(text) : "";
        if (answer != "ok") out = {Fault::Damaged, "quick_check: " + answer};
    } else {
        out = outcomeOf(db, rc);
    }
    sqlite3_finalize(st);
    return out;
}

// Reads every row into `s.values`; rows that do not fit are skipped and counted in one line.
Outcome loadValues(Store& s) {
    // Rows are gathered apart from the store, so a failed read leaves `s.values` untouched.
    detail::LoadedRows rows;
    int rc = detail::ReadPrefsRows(s.db, rows);
    if (faultOf(rc) != Fault::None) return outcomeOf(s.db, rc);
    s.values = std::move(rows.values);
    if (rows.skipped > 0)
        Debug::LogWarning("PlayerPrefs: skipped " + std::to_string(rows.skipped) + " rows of " + LogText(s.path) +
                          " that do not fit the store (first: " + rows.firstSkipReason + ")");
    return {};
}

// Opens the file for writing and reads every value; a lock is waited for `waitMs` at most.
Outcome openWritable(Store& s, int waitMs) {
    int rc = sqlite3_open_v2(s.path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return outcomeOf(s.db, rc);
    sqlite3_busy_timeout(s.db, waitMs);
    // SQLite falls back to reading when the file or its folder cannot be written.
    if (sqlite3_db_readonly(s.db, "main") == 1) return {Fault::Unwritable, "the file is read-only"};
    // Checked before the journal mode is set, which writes to the file's header.
    if (Outcome check = quickCheck(s.db); check.fault != Fault::None) return check;
    if (rc = exec(s.db, "PRAGMA journal_mode=WAL;"); rc != SQLITE_OK) return outcomeOf(s.db, rc);
    if (rc = exec(s.db, "PRAGMA synchronous=NORMAL;"); rc != SQLITE_OK) return outcomeOf(s.db, rc);
    rc = exec(s.db,
              "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
              "ival INTEGER, fval REAL, sval TEXT);");
    if (rc != SQLITE_OK) return outcomeOf(s.db, rc);
    if (Outcome loaded = loadValues(s); loaded.fault != Fault::None) return loaded;
    sqlite3_busy_timeout(s.db, PlayerPrefs::busyTimeoutMs);
    return {};
}

// The values of a store that cannot be written, read without writing a byte (not even the WAL's
// index); the last try ignores a WAL it cannot read.
void loadReadOnly(Store& s) {
    for (const char* query : {"?mode=ro", "?immutable=1"}) {
        std::string uri = "file:" + detail::UriPath(s.path) + query;
        // Opening does not yet read the file, so a try counts as successful only once loadValues
        // has read the rows.
        if (sqlite3_open_v2(uri.c_str(), &s.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(s.db, PlayerPrefs::busyTimeoutMs);
            if (loadValues(s).fault == Fault::None) {
                closeDb(s);
                return;
            }
        }
        closeDb(s);
    }
}

// From here on the run's values live in memory; the file keeps what it last committed.
void keepInMemory(Store& s, const std::string& reason) {
    closeDb(s);
    s.pending.clear();
    s.waitingForLock = false;
    s.unwritten.clear();
    if (!s.persistent) return;
    s.persistent = false;
    Debug::LogError("PlayerPrefs: the store " + LogText(s.path) + " cannot be written (" + LogText(reason) +
                    "); values last for this run only");
}

int bindAndStep(sqlite3* db, const char* sql, const Change& c) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    // The numbers are the placeholders' positions in apply's SQL. Columns left unbound become
    // NULL, so an int row has no fval or sval.
    sqlite3_bind_text(st, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_TRANSIENT);
    if (c.kind == Change::Set) {
        // The stored kind is the variant's index, so reordering PrefValue's alternatives changes
        // the number written for each type.
        sqlite3_bind_int(st, 2, static_cast<int>(c.value.index()));
        if (auto* i = std::get_if<int>(&c.value)) sqlite3_bind_int(st, 3, *i);
        if (auto* f = std::get_if<float>(&c.value)) sqlite3_bind_double(st, 4, *f);
        if (auto* t = std::get_if<std::string>(&c.value))
            sqlite3_bind_text(st, 5, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
    }
    rc = sqlite3_step(st);
    sqlite3_finalize(st);
    // A finished statement reports SQLITE_DONE; it is mapped to SQLITE_OK so callers can test one
    // value, as with exec.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int apply(sqlite3* db, const Change& c) {
    switch (c.kind) {
        case Change::Set:
            // REPLACE drops the old row whole, so a key that changes type keeps no value in its
            // former column.
            return bindAndStep(db, "INSERT OR REPLACE INTO prefs (key, kind, ival, fval, sval) VALUES (?, ?, ?, ?, ?);",
                               c);
        case Change::Delete:
            return bindAndStep(db, "DELETE FROM prefs WHERE key = ?;", c);
        case Change::Clear:
            return exec(db, "DELETE FROM prefs;");
    }
    return SQLITE_MISUSE;
}

// Writes the changes in one transaction; a store still busy after its wait is tried once more.
bool commit(Store& s, const std::vector<Change>& changes) {
    if (!s.db || changes.empty()) return s.persistent;
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // IMMEDIATE takes the write lock up front, so another writer is met here and not halfway
        // through the changes. With a 1500 ms timeout the two attempts can wait about 3000 ms.
        rc = exec(s.db, "BEGIN IMMEDIATE;");
        if (rc == SQLITE_OK)
            for (const Change& c : changes)
                if (rc = apply(s.db, c); rc != SQLITE_OK) break;
        if (rc == SQLITE_OK) rc = exec(s.db, "COMMIT;");
        if (rc == SQLITE_OK) return true;
        // Some errors make SQLite roll back by itself; autocommit is off only while the
        // transaction is still open. Without the rollback the second BEGIN would fail.
        if (!sqlite3_get_autocommit(s.db)) exec(s.db, "ROLLBACK;");
        if (faultOf(rc) != Fault::Busy) break;
    }
    // The text comes from the code, since the ROLLBACK may have replaced the connection's own
    // message. The map already holds the changes, so reads still see them.
    keepInMemory(s, sqlite3_errstr(rc));
    return false;
}

void applyTo(std::unordered_map<std::string, PrefValue>& values, const Change& c) {
    switch (c.kind) {
        case Change::Set:
            values[c.key] = c.value;
            break;
        case Change::Delete:
            values.erase(c.key);
            break;
        case Change::Clear:
            values.clear();
            break;
    }
}

void scheduleRetry(Store& s) {
    s.nextTry = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                       std::chrono::duration<double>(PlayerPrefs::retrySeconds));
}

// A store locked at open, tried again once its time has come: when it opens, its values come
// back with the run's changes on top, and those changes are committed.
void retryLocked(Store& s, bool now = false) {
    if (!s.waitingForLock || s.batchDepth > 0) return;
    if (!now && std::chrono::steady_clock::now() < s.nextTry) return;
    Outcome outcome = openWritable(s, 0);
    if (outcome.fault == Fault::Busy) {
        closeDb(s);
        scheduleRetry(s);
        return;
    }
    std::vector<Change> changes;
    changes.swap(s.unwritten);
    s.waitingForLock = false;
    if (outcome.fault != Fault::None) {
        auto values = std::move(s.values);
        keepInMemory(s, outcome.reason);
        s.values = std::move(values);
        return;
    }
    for (const Change& c : changes) applyTo(s.values, c);
    s.persistent = true;
    if (commit(s, changes))
        Debug::Log("PlayerPrefs: the store " + LogText(s.path) + " is free again; " + std::to_string(changes.size()) +
                   " changes of this run written to it");
}

void ensureOpen() {
    if (!store().opened)
        PlayerPrefs::Open((std::filesystem::path(Application::persistentDataPath()) / "prefs.sqlite").string());
}

void change(Change c) {
    ensureOpen();
    Store& s = store();
    applyTo(s.values, c);
    if (s.waitingForLock) {
        s.unwritten.push_back(std::move(c));
        retryLocked(s);
        return;
    }
    if (!s.persistent) return;
    if (s.batchDepth > 0) {
        s.pending.push_back(std::move(c));
        return;
    }
    commit(s, {c});
}

template <class T>
T read(const std::string& key, const T& fallback) {
    ensureOpen();
    retryLocked(store());
    auto& values = store().values;
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

}  // namespace

void PlayerPrefs::Open(const std::string& path) {
    Close();
    Store& s = store();
    s.path = path;
    s.opened = true;
    s.persistent = true;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);

    Outcome outcome = openWritable(s, kOpenWaitMs);
    if (outcome.fault == Fault::Damaged) {
        closeDb(s);
        s.values.clear();
        std::string aside;
        if (!detail::SetAside(path, aside)) {
            keepInMemory(s, outcome.reason + "; the damaged file could not be set aside");
            return;
        }
        Debug::LogWarning("PlayerPrefs: the store " + LogText(path) + " was damaged (" + LogText(outcome.reason) +
                          "); it was set aside as " + LogText(aside) + " and a fresh one started");
        outcome = openWritable(s, kOpenWaitMs);
    }
    switch (outcome.fault) {
        case Fault::None:
            return;
        case Fault::Busy:
            // Another copy of the game holds it: this one starts at once and tries again later.
            closeDb(s);
            s.values.clear();
            s.persistent = false;
            s.waitingForLock = true;
            scheduleRetry(s);
            Debug::LogWarning("PlayerPrefs: the store " + LogText(path) + " is locked by another process (" +
                              LogText(outcome.reason) + "); values are kept in memory until it is free");
            return;
        case Fault::Unwritable:
            closeDb(s);
            loadReadOnly(s);
            break;
        case Fault::Damaged:
            s.values.clear();
            break;
    }
    keepInMemory(s, outcome.reason);
}

void PlayerPrefs::Close() {
    Store& s = store();
    if (s.waitingForLock && !s.unwritten.empty()) retryLocked(s, true);
    // Folds the write-ahead log into the file and empties it, so no log stays beside the store.
    if (s.db) exec(s.db, "PRAGMA wal_checkpoint(TRUNCATE);");
    closeDb(s);
    s.waitingForLock = false;
    s.unwritten.clear();
    s.values.clear();
    s.pending.clear();
    s.batchDepth = 0;
    s.opened = false;
    s.persistent = true;
}

std::string PlayerPrefs::path() { return store().path; }

bool PlayerPrefs::persistent() {
    ensureOpen();
    retryLocked(store());
    return store().persistent;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return read<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return read<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return read<std::string>(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { change({Change::Set, key, value}); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { change({Change::Set, key, value}); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { change({Change::Set, key, value}); }

bool PlayerPrefs::HasKey(const std::string& key) {
    ensureOpen();
    return store().values.count(key) != 0;
}

// The 0 merely fills the value field; bindAndStep binds a value for Set alone.
void PlayerPrefs::DeleteKey(const std::string& key) { change({Change::Delete, key, 0}); }
void PlayerPrefs::DeleteAll() { change({Change::Clear, "", 0}); }

// Every Set is already committed; Save makes the write-ahead log part of the main file.
void PlayerPrefs::Save() {
    ensureOpen();
    // In memory-only mode there is no connection and nothing to do. PASSIVE does not wait for
    // other connections, and changes still queued in a Batch are not in the log yet.
    if (store().db) exec(store().db, "PRAGMA wal_checkpoint(PASSIVE);");
}

PlayerPrefs::Batch::Batch() {
    // Opening must come before the count goes up: Open calls Close, which sets batchDepth back to
    // 0.
    ensureOpen();
    ++store().batchDepth;
}

PlayerPrefs::Batch::~Batch() { Commit(); }

bool PlayerPrefs::Batch::Commit() {
    // Makes a second Commit, or the destructor after Commit, harmless to the shared depth.
    if (!open_) return store().persistent;
    open_ = false;
    Store& s = store();
    if (s.batchDepth == 0) return s.persistent;  // the store was closed meanwhile
    if (--s.batchDepth > 0) return true;
    std::vector<Change> changes;
    // The queue is moved out first because a failing commit runs keepInMemory, which clears
    // `s.pending` while the list is still in use.
    changes.swap(s.pending);
    return commit(s, changes);
}

}  // namespace engine

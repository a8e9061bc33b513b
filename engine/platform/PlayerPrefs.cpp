/*
 * Keeps a full copy of the preferences in memory with a SQLite table behind it. Opening loads the
 * table into the map; reads are answered from the map alone, while sets and deletes change the map
 * and then the table. Calls that read or change values go through ensureOpen, which opens the
 * default file if no store is open, so another path must be opened beforehand. A store that fails
 * to open or fails its check is moved aside, and opening is tried once more.
 */
#include "engine/platform/PlayerPrefs.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <unordered_map>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    sqlite3* db = nullptr;
    std::string path;
    std::unordered_map<std::string, Value> values;
};

Store& store() {
    static Store s;
    return s;
}

bool exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (err) sqlite3_free(err);
    return rc == SQLITE_OK;
}

// Opens the file and reads every value; false when the file is not a sound store.
bool openAndLoad(Store& s) {
    // Opening reads hardly anything, so a file that is not a database is usually found out by the
    // statements that follow.
    if (sqlite3_open_v2(s.path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(s.db, 2000);
    // In WAL mode, NORMAL does not sync the log at every commit: a commit survives the process
    // being killed, though a power cut may lose the latest ones.
    if (!exec(s.db, "PRAGMA journal_mode=WAL;") || !exec(s.db, "PRAGMA synchronous=NORMAL;")) return false;
    if (!exec(s.db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                    "ival INTEGER, fval REAL, sval TEXT);"))
        return false;
    sqlite3_stmt* check = nullptr;
    // A sound file gives a single row reading "ok", while a damaged one gives descriptions of its
    // faults, so the first row settles it.
    bool ok = sqlite3_prepare_v2(s.db, "PRAGMA quick_check;", -1, &check, nullptr) == SQLITE_OK &&
              sqlite3_step(check) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    // Finalized before either return, because sqlite3_close refuses to close a handle with open
    // statements.
    sqlite3_finalize(check);
    if (!ok) return false;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(s.db, "SELECT key, kind, ival, fval, sval FROM prefs;", -1, &st, nullptr) != SQLITE_OK)
        return false;
    s.values.clear();
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // The kind is the index of the type in Value, as write stores it: 0 for int, 1 for float,
        // 2 for string. Reordering the variant would make existing files read wrongly.
        switch (sqlite3_column_int(st, 1)) {
            case 0: s.values[key] = sqlite3_column_int(st, 2); break;
            case 1: s.values[key] = static_cast<float>(sqlite3_column_double(st, 3)); break;
            default: {
                const unsigned char* t = sqlite3_column_text(st, 4);
                s.values[key] = std::string(t ? reinterpret_cast<const char*>(t) : "");
            }
        }
    }
    sqlite3_finalize(st);
    // The loop also ends on a read error; only SQLITE_DONE means that the last row was reached.
    return rc == SQLITE_DONE;
}

void setAside(const std::string& path) {
    namespace fs = std::filesystem;
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::string aside = path + ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(path, aside, ec);
    // The log and shared-memory files belong to the old database and must not stay beside a fresh
    // one of the same name. Either may be absent; the error is ignored.
    for (const char* suffix : {"-wal", "-shm"}) fs::rename(path + suffix, aside + suffix, ec);
    Debug::LogWarning("PlayerPrefs: the store " + path + " was damaged; it was set aside as " + aside +
                      " and a fresh one started");
}

void ensureOpen() {
    Store& s = store();
    if (!s.db) PlayerPrefs::Open((std::filesystem::path(Application::persistentDataPath()) / "prefs.sqlite").string());
}

void write(const std::string& key, const Value& v) {
    ensureOpen();
    Store& s = store();
    s.values[key] = v;
    if (!s.db) return;
    sqlite3_stmt* st = nullptr;
    // The key is the primary key, so REPLACE drops the whole old row, and a key may change its
    // type. Parameters left unbound are NULL: an int row has neither fval nor sval.
    if (sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs (key, kind, ival, fval, sval) VALUES (?, ?, ?, ?, ?);",
                           -1, &st, nullptr) != SQLITE_OK) {
        Debug::LogError("PlayerPrefs: cannot write " + key);
        return;
    }
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
    if (auto* i = std::get_if<int>(&v)) sqlite3_bind_int(st, 3, *i);
    if (auto* f = std::get_if<float>(&v)) sqlite3_bind_double(st, 4, *f);
    if (auto* t = std::get_if<std::string>(&v)) sqlite3_bind_text(st, 5, t->c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_DONE) Debug::LogError("PlayerPrefs: cannot write " + key);
    sqlite3_finalize(st);
}

template <class T>
T read(const std::string& key, const T& fallback) {
    ensureOpen();
    auto& values = store().values;
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    // Types are not converted: after SetFloat("volume", 0.5f), GetInt("volume", 3) finds a float
    // and returns 3.
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

}  // namespace

void PlayerPrefs::Open(const std::string& path) {
    // Drops the previous handle and values first, so that two stores never mix in the map.
    Close();
    Store& s = store();
    s.path = path;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (openAndLoad(s)) return;
    // sqlite3_open_v2 can leave a handle even when it fails, and it has to be closed before the
    // files are renamed.
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
    setAside(path);
    if (!openAndLoad(s)) {
        if (s.db) sqlite3_close(s.db);
        s.db = nullptr;
        s.values.clear();
        Debug::LogError("PlayerPrefs: no store could be opened at " + path + "; values last for this run only");
    }
}

void PlayerPrefs::Close() {
    // The path is kept, so path() still names the last store after a close.
    Store& s = store();
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
    s.values.clear();
}

std::string PlayerPrefs::path() { return store().path; }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return read<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return read<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return read<std::string>(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { write(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { write(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { write(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) {
    ensureOpen();
    // Counts a value of any type, so this can be true while a getter of another type returns its
    // default.
    return store().values.count(key) != 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    ensureOpen();
    Store& s = store();
    s.values.erase(key);
    if (!s.db) return;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?;", -1, &st, nullptr) != SQLITE_OK) return;
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
}

void PlayerPrefs::DeleteAll() {
    ensureOpen();
    Store& s = store();
    s.values.clear();
    if (s.db) exec(s.db, "DELETE FROM prefs;");
}

// Every Set is already committed; Save makes the write-ahead log part of the main file.
void PlayerPrefs::Save() {
    ensureOpen();
    // PASSIVE copies what it can without waiting for other readers or writers, so part of the log
    // may remain for a later checkpoint.
    if (store().db) exec(store().db, "PRAGMA wal_checkpoint(PASSIVE);");
}

}  // namespace engine

// Stored preferences: integers, floats and strings by key, kept in a SQLite file in the
// persistent data folder (WAL journal). Absent keys read as 0 / 0.0 / "" or the given default.
// Every Set writes through at once, so a value survives a process killed right after.
//
// Faults: only a file SQLite reports as corrupt (or as no database) is set aside, under a name
// that never replaces another file, and a fresh store begun. A store another process holds at open
// is not waited for: the run starts at once with its values in memory, one line says so, and the
// store is tried again (at most every `retrySeconds`, when a value is read or set); once it is
// free its values come back with the run's changes on top, and those are written to it. When the
// store cannot be written (read-only folder, full disk, locked during the run) every value lives
// in memory for the rest of the run: reads return what was set, one line says so, and the file
// keeps the last values it committed. Close folds the write-ahead log into the file.
#pragma once

#include <string>

namespace engine {

struct PlayerPrefs {
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // Values set together: every Set, DeleteKey and DeleteAll made while a Batch lives reaches the
    // store in one transaction when the outermost Batch commits (at Commit or when it ends), so the
    // file holds all of them or none. Reads see each value as soon as it is set.
    class Batch {
    public:
        Batch();
        ~Batch();
        // True when the values are on disk; false when the store could not take them (they then
        // live in memory for the run). An inner Batch commits nothing and answers true.
        bool Commit();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        bool open_ = true;
    };

    // Opens (or reopens) the store at `path`. Called by the engine at start with
    // "<persistentDataPath>/prefs.sqlite".
    static void Open(const std::string& path);
    static void Close();
    static std::string path();
    // False when the values of this run are kept in memory only.
    static bool persistent();
    // How long a write waits for a store another process is writing.
    static inline int busyTimeoutMs = 1500;
    // How often a store locked at open is tried again.
    static inline double retrySeconds = 1.0;
};

}  // namespace engine

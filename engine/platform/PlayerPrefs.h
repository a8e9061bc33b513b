// Stored preferences: integers, floats and strings by key, kept in a SQLite file in the
// persistent data folder (WAL journal). Absent keys read as 0 / 0.0 / "" or the given default.
// Every Set writes through at once, so a value survives a process killed right after.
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

    // Opens (or reopens) the store at `path`; a damaged file is set aside and a fresh one begun.
    // Called by the engine at start with "<persistentDataPath>/prefs.sqlite".
    static void Open(const std::string& path);
    static void Close();
    static std::string path();
};

}  // namespace engine

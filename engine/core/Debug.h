// The game's log: one line per call, exactly as given, through spdlog. Tests capture the lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

struct Debug {
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // Sends every line to stdout (the default) and, when a path is given, to that file too.
    static void Configure(bool toStdout, const std::string& logFile = "");
    // Starts keeping every line in memory (for tests), dropping what was kept before.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<LogLine>& Captured();
    static std::vector<std::string> CapturedTexts();
    static bool Contains(std::string_view exactLine);
    static bool ContainsSubstring(std::string_view part);
    static void ClearCapture();
};

}  // namespace engine

/*
 * Sends log lines through one spdlog logger kept in a single shared state and, while capturing is
 * on, also keeps a copy of them in memory for the query functions to search. The three log calls
 * meet in emit, which stores the line before printing it. Configure replaces only the logger, so a
 * capture already under way carries on across it.
 */
#include "engine/core/Debug.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    bool capturing = false;
    std::vector<LogLine> captured;
};

LogState& state() {
    static LogState s;
    // Made on first use, so a line logged before Configure still reaches stdout.
    if (!s.logger) {
        s.logger = std::make_shared<spdlog::logger>("ringside", std::make_shared<spdlog::sinks::stdout_sink_mt>());
        s.logger->set_pattern("%v");
        s.logger->set_level(spdlog::level::trace);
        // Trace is the lowest level, so every line is flushed as it is written.
        s.logger->flush_on(spdlog::level::trace);
    }
    return s;
}

void emit(LogLevel level, std::string_view message) {
    LogState& s = state();
    if (s.capturing) s.captured.push_back({level, std::string(message)});
    switch (level) {
        case LogLevel::Info:
            // The message goes in as an argument, not as the format string, so braces in it are
            // printed unchanged.
            s.logger->info("{}", message);
            break;
        case LogLevel::Warning:
            s.logger->warn("{}", message);
            break;
        case LogLevel::Error:
            s.logger->error("{}", message);
            break;
    }
}

}  // namespace

void Debug::Log(std::string_view message) { emit(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { emit(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { emit(LogLevel::Error, message); }

void Debug::Configure(bool toStdout, const std::string& logFile) {
    LogState& s = state();
    std::vector<spdlog::sink_ptr> sinks;
    if (toStdout) sinks.push_back(std::make_shared<spdlog::sinks::stdout_sink_mt>());
    // The true truncates the file, so each run starts with an empty log.
    if (!logFile.empty()) sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(logFile, true));
    // With no stdout and no path the logger has no sinks, and lines then reach only the capture.
    s.logger = std::make_shared<spdlog::logger>("ringside", sinks.begin(), sinks.end());
    s.logger->set_pattern("%v");
    s.logger->set_level(spdlog::level::trace);
    s.logger->flush_on(spdlog::level::trace);
}

void Debug::StartCapture() {
    state().capturing = true;
    state().captured.clear();
}
// The lines kept so far stay readable until ClearCapture or the next StartCapture.
void Debug::StopCapture() { state().capturing = false; }
const std::vector<LogLine>& Debug::Captured() { return state().captured; }
std::vector<std::string> Debug::CapturedTexts() {
    std::vector<std::string> out;
    for (auto& l : state().captured) out.push_back(l.text);
    return out;
}
bool Debug::Contains(std::string_view exactLine) {
    auto& c = state().captured;
    return std::any_of(c.begin(), c.end(), [&](const LogLine& l) { return l.text == exactLine; });
}
bool Debug::ContainsSubstring(std::string_view part) {
    auto& c = state().captured;
    return std::any_of(c.begin(), c.end(), [&](const LogLine& l) { return l.text.find(part) != std::string::npos; });
}
void Debug::ClearCapture() { state().captured.clear(); }

}  // namespace engine

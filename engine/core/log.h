// The engine log: information, warning and error lines, written to every installed sink.
//
// Lines are the game's own texts, passed through unchanged (UTF-8). The default sink writes to
// stdout; `--log FILE` adds a file sink; tests install a `LogCapture` to read what was written.
// Sinks are called on the thread that logs, under one lock, in the order they were added.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Debug {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Log(std::string_view text) { Write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { Write(LogLevel::Error, text); }

    template <typename... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view text);

    /// Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Turns the stdout sink on or off (headless tests keep it off).
    static void SetConsoleEnabled(bool enabled);
};

/// Collects every line logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    /// True when some line equals `text`.
    bool Contains(std::string_view text) const;
    bool ContainsError(std::string_view fragment) const;
    /// Texts of all lines, in order.
    std::vector<std::string> Texts() const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int sinkId_;
};

}  // namespace engine

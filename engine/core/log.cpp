/*
 * Writes each line to stdout, if the console is on, and then to the registered sinks, with one
 * mutex guarding this shared state. LogCapture is itself a sink: it registers on construction,
 * collects lines while it lives and unregisters by id on destruction. Its own methods take no
 * lock, so use them when no other thread is logging.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Debug::Sink sink;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool console = true;
};

// Built on first use, so logging also works during static initialisation.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        default:
            return "";
    }
}

}  // namespace

void Debug::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.console) {
        // A string_view need not end in a null byte, so its size is passed as the precision.
        std::fprintf(stdout, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    // Sinks run with the mutex held, and it is not recursive: a sink must not log, or add or
    // remove sinks.
    for (const SinkEntry& entry : state.sinks) entry.sink(level, text);
}

int Debug::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back({state.nextId, std::move(sink)});
    return state.nextId++;
}

void Debug::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Debug::SetConsoleEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.console = enabled;
}

// The sink keeps `this`, and lines_ is declared before sinkId_, so the vector exists before any
// line can arrive.
LogCapture::LogCapture()
    : sinkId_(Debug::AddSink([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    Debug::RemoveSink(sinkId_);
}

bool LogCapture::Contains(std::string_view text) const {
    for (const LogLine& line : lines_)
        if (line.text == text) return true;
    return false;
}

bool LogCapture::ContainsError(std::string_view fragment) const {
    for (const LogLine& line : lines_)
        if (line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(lines_.size());
    for (const LogLine& line : lines_) texts.push_back(line.text);
    return texts;
}

}  // namespace engine

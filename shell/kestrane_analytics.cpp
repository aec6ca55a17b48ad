/*
 * Serialises an event once and uses the same text for the log and the optional file, so the two
 * agree.
 */
#include "shell/kestrane_analytics.h"

#include <fstream>
#include <string>

#include "engine/core/log.h"

namespace game {

void KestraneAnalytics::Send(const Json& event, const std::filesystem::path& eventsFile) {
    // Indent -1 keeps the JSON on one line; the replace handler stops invalid UTF-8 from throwing.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace);
    Debug::Log("Kestrane Analytics => " + line);
    if (eventsFile.empty()) return;
    std::ofstream out(eventsFile, std::ios::app);
    out << line << '\n' << std::flush;
    // A failed open also sets the stream state, so this one check after the flush covers opening
    // and writing.
    if (!out)
        Debug::LogError(
            fmt::format("Analytics events file '{}' could not be written; the event is only "
                        "logged. Check the --events path.",
                        eventsFile.string()));
}

}  // namespace game

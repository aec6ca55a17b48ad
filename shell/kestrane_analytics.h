// `KestraneAnalytics`: the publisher kit's analytics back end.
//
// Each event is one JSON object: written to the log at information level as
// "Kestrane Analytics => " and the compact JSON, and, when an events file is given, appended to it
// as one line, flushed per line. A file that cannot be written is logged as an error; the game
// goes on. Texts that are not UTF-8 are written with U+FFFD in their place.
#pragma once

#include <filesystem>

#include "common/prelude.h"
#include "engine/io/json.h"

namespace game {

class KestraneAnalytics {
public:
    static void Send(const Json& event, const std::filesystem::path& eventsFile);
};

}  // namespace game

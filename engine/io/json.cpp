#include "engine/io/json.h"

#include "engine/io/files.h"

namespace engine {

Json ParseJson(std::string_view text) {
    bool tooDeep = false;
    // Returning false discards the value and its contents without building them; the parse goes
    // on to the end, which costs no stack.
    const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t event,
                                                          Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    Json json = Json::parse(text.begin(), text.end(), limitDepth, /*allow_exceptions=*/false);
    if (tooDeep) return Json(Json::value_t::discarded);
    return json;
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text) return std::nullopt;
    Json json = ParseJson(*text);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

}  // namespace engine

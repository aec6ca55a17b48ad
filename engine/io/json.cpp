#include "engine/io/json.h"

#include "engine/io/files.h"

namespace engine {
namespace {

// Whether the arrays and objects of `text` nest at most `maxDepth` deep. Exact for valid JSON,
// the only kind that matters: the parser refuses the rest, and it keeps no stack per level.
bool NestsWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

Json ParseJson(std::string_view text) {
    if (!NestsWithin(text, kMaxJsonDepth)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text) return std::nullopt;
    Json json = ParseJson(*text);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

}  // namespace engine

/*
 * Turns the environment's locale string into a language code and hands it to the localizer, then
 * has the dictionary read. A code the localizer rejects throws, so the dictionary step is not
 * reached.
 */
#include "shell/quellon_localization_initializer.h"

#include <array>
#include <cstdlib>

#include "shell/quellon_localizer.h"

namespace game {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// A variable set to an empty string counts as unset and the next one is tried. With none set, the
// empty result later maps to "en".
std::string_view SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return value;
    return {};
}

// Matching by prefix lets trailing encoding text pass: "zh_TW.UTF-8" arrives here as "TW.UTF-8",
// becomes "tw.utf-8" and gives "zhtw".
std::string ChineseCode(std::string_view scriptOrRegion) {
    const std::string tag = Lower(scriptOrRegion);
    if (tag.starts_with("hans") || tag.starts_with("cn") || tag.starts_with("sg")) return "zhcn";
    if (tag.starts_with("hant") || tag.starts_with("tw") || tag.starts_with("hk") ||
        tag.starts_with("mo"))
        return "zhtw";
    return "en";
}

}  // namespace

void QuellonLocalizationInitializer::Awake() {
    QuellonLocalizer::SetCurrentLanguage(GetLanguageCode(SystemLocale()));
    QuellonLocalizer::Initialize();
}

std::string QuellonLocalizationInitializer::GetLanguageCode(std::string_view locale) {
    static constexpr std::array<std::string_view, 11> kCodes = {"en", "fr", "de", "id", "it", "ja",
                                                                "ko", "pt", "ru", "es", "tr"};
    const auto end = locale.find_first_of("_-.@");
    // Without a separator, end is npos and the whole string is taken, so "fr" stays "fr".
    const std::string language = Lower(locale.substr(0, end));
    if (language == "zh")
        return end == std::string_view::npos ? "en" : ChineseCode(locale.substr(end + 1));
    for (std::string_view code : kCodes)
        if (language == code) return std::string(code);
    return "en";
}

}  // namespace game

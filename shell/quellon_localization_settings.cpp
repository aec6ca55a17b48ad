/*
 * Loads the settings asset on first use and splits its comma-separated language list into
 * normalised codes.
 */
#include "shell/quellon_localization_settings.h"

#include <stdexcept>
#include <string_view>

#include "engine/assets/resources.h"

namespace game {
namespace {

// A part made only of whitespace gives an empty string, which the caller drops.
std::string LowerTrimmed(std::string_view part) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const auto first = part.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    part = part.substr(first, part.find_last_not_of(kSpace) - first + 1);
    std::string code(part);
    for (char& c : code)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return code;
}

}  // namespace

QuellonLocalizationSettings& QuellonLocalizationSettings::Instance() {
    // A failed load leaves the slot empty, so a later call tries again instead of remembering the
    // failure.
    if (!_instance)
        _instance = Resources::Load<QuellonLocalizationSettings>("QuellonLocalizationSettings");
    if (!_instance) throw std::runtime_error("Quellon Localization settings not found");
    return *_instance;
}

std::vector<std::string> QuellonLocalizationSettings::GetSupportedLanguages() const {
    std::vector<std::string> codes;
    std::string_view rest = SupportedLanguages;
    // The part after the last comma is handled before the loop returns, so "en, FR,,de" gives
    // "en", "fr" and "de", and a trailing comma adds nothing.
    for (;;) {
        const auto comma = rest.find(',');
        if (std::string code = LowerTrimmed(rest.substr(0, comma)); !code.empty())
            codes.push_back(std::move(code));
        if (comma == std::string_view::npos) return codes;
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace game

/*
 * Fills the localizer's static state from the settings asset and passes label texts through
 * `Localize`. `SetCurrentLanguage` stores a language code and `Initialize` builds the text table;
 * neither reads what the other wrote, so they can run in either order. Both check the settings
 * before changing anything, so a throw from those checks leaves the earlier state in place.
 */
#include "shell/quellon_localizer.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/json.h"
#include "shell/not_supported_error.h"
#include "shell/quellon_localization_settings.h"

namespace game {
namespace {

bool Contains(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The pointer reaches into `element`, so it is valid only while the parsed document lives. A
// member that is missing or not a string gives nullptr.
const std::string* TextOf(const Json& element, const std::string& code) {
    const auto member = element.find(code);
    return member != element.end() && member->is_string() ? member->get_ptr<const std::string*>()
                                                          : nullptr;
}

}  // namespace

void QuellonLocalizer::LocalizeLabel(Text* label) {
    if (label != nullptr) label->SetText(Localize(label->text()));
}

void QuellonLocalizer::ShowLoading(const Ref<Text>& label) {
    if (label) label->SetText(Localize("Loading..."));
}

void QuellonLocalizer::SetCurrentLanguage(const std::string& language) {
    const QuellonLocalizationSettings& settings = QuellonLocalizationSettings::Instance();
    if (!settings.Localize) return;
    if (!Contains(settings.GetSupportedLanguages(), language))
        throw NotSupportedError("Unsupported language");
    _currentLanguage = language;
}

void QuellonLocalizer::Initialize() {
    const QuellonLocalizationSettings& settings = QuellonLocalizationSettings::Instance();
    if (!settings.Localize) return;
    if (!settings.Dictionary) throw std::runtime_error("Quellon localization file is not found");
    const std::vector<std::string> codes = settings.GetSupportedLanguages();
    const std::string& primary = settings.PrimaryLanguage;
    // The comparison is exact while the listed codes are lower-cased: a primary of "EN" throws
    // even when `SupportedLanguages` is "EN,fr".
    if (!Contains(codes, primary))
        throw std::runtime_error("Primary language must be one of supported languages");

    _texts.clear();
    const Json dictionary = engine::ParseJson(*settings.Dictionary);
    if (!dictionary.is_array()) {
        Debug::LogError("Quellon localization file is not a JSON array; no texts were read.");
        return;
    }
    for (const Json& element : dictionary) {
        const std::string* key = element.is_object() ? TextOf(element, primary) : nullptr;
        // With primary "en" and "fr" supported, {"en":"Play","fr":"Jouer"} followed by
        // {"en":"Play","fr":"Lire"} keeps "Jouer". An entry without a primary text has no key and
        // is skipped.
        if (key == nullptr || _texts.contains(*key)) continue;
        std::map<std::string, std::string>& texts = _texts[*key];
        for (const std::string& code : codes)
            if (const std::string* text = TextOf(element, code)) texts[code] = *text;
        texts[primary] = *key;
    }
}

}  // namespace game

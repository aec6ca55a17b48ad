// QuellonLocalizer: the gate every shown fixed text passes through. `Localize` hands the text back
// unchanged, so texts show as written; the chosen language and the parsed dictionary are kept for
// a later translation step and read by nothing yet.
//
// `SetCurrentLanguage` and `Initialize` do nothing while the settings' `Localize` is off; they
// throw (messages below) when the settings are missing or inconsistent.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/prelude.h"
#include "common/static_state.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace game {

class QuellonLocalizer {
public:
    /// The chosen language code; nullopt until set.
    static inline std::optional<std::string> _currentLanguage;
    /// Primary-language text -> language code -> text.
    static inline std::map<std::string, std::map<std::string, std::string>> _texts;
    static inline const bool resetListed_ = StaticState::Add([] {
        _currentLanguage.reset();
        _texts.clear();
    });

    static std::string Localize(std::string text) { return text; }
    /// A label's own text, localised; nothing for nullptr.
    static void LocalizeLabel(Text* label);
    /// "Loading...", localised, on the label when it is set.
    static void ShowLoading(const Ref<Text>& label);

    /// Throws NotSupportedError("Unsupported language") for a code the settings do not list.
    static void SetCurrentLanguage(const std::string& language);
    static const std::optional<std::string>& GetCurrentLanguage() { return _currentLanguage; }
    /// Parses the settings' dictionary into `_texts` (the first entry of a text wins). Throws
    /// "Quellon localization file is not found" without a dictionary and "Primary language must
    /// be one of supported languages" when the primary code is not listed exactly. A dictionary
    /// that is not a JSON array is logged as an error and leaves `_texts` empty.
    static void Initialize();
};

}  // namespace game

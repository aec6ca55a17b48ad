// QuellonLocalizationSettings: the localisation settings asset, registered by scene data in the
// resource folder as "QuellonLocalizationSettings" and loaded once by `Instance()`.
//
// `Dictionary` is the text of a JSON array with one object per text, one member per language code
// ([{"en":"Play","fr":"Jouer"}, ...]); nullopt when the asset has no dictionary file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace game {

class QuellonLocalizationSettings final : public Object {
public:
    bool Localize = false;
    /// The code the texts are written in; must be one of the supported codes, in lower case.
    std::string PrimaryLanguage = "en";
    /// Language codes separated by commas.
    std::string SupportedLanguages = "en";
    std::optional<std::string> Dictionary;

    /// The registered asset; throws "Quellon Localization settings not found" when there is none.
    static QuellonLocalizationSettings& Instance();

    /// The codes of `SupportedLanguages`, lower-cased (ASCII) and trimmed, empty ones dropped.
    std::vector<std::string> GetSupportedLanguages() const;

private:
    // A handle, so an asset released with its engine reads as not loaded.
    static inline SingletonSlot<QuellonLocalizationSettings> _instance;
};

}  // namespace game

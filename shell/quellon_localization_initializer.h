// QuellonLocalizationInitializer: start-up component that picks a language code from the device's
// system language and sets up `QuellonLocalizer` with it. An error (unsupported language, bad
// settings) stops the set-up; the engine logs it and the rest of the start-up goes on.
//
// The system language is read from the POSIX locale (LC_ALL, then LC_MESSAGES, then LANG), the
// only language setting the platform layer offers so far.
#pragma once

#include <string>
#include <string_view>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class QuellonLocalizationInitializer : public MonoBehaviour {
public:
    void Awake() override;

    /// The code of a locale's language ("fr_FR.UTF-8" -> "fr"); Chinese gives "zhcn" or "zhtw" by
    /// script or region; Chinese without either, and any language the game has no code for, "en".
    static std::string GetLanguageCode(std::string_view locale);
};

}  // namespace game

// Appearance: the costumes and hats fighters wear. A costume 1..11 is a skin, a second material
// "Mats/skin_" n on the body; 12..33 is the full-body character "Char" (n - 11) from the catalogue,
// which replaces the body once loaded (`Womanizer`). A hat n >= 1 is the catalogue model "hat_" n
// under the hat holder; hat 0 is the plain hat on the head.
//
// A catalogue load that fails leaves the fighter's default look, and one that completes after its
// fighter is gone destroys what it made.
#pragma once

#include <string>

#include "common/prelude.h"

namespace game {

class Actor;

class Appearance {
public:
    static constexpr int kSkinCount = 11;
    static constexpr int kFirstCharacter = 12;
    static constexpr int kLastCostume = 33;
    static constexpr int kEnemyHats = 15;
    /// From this saved level on enemies dress up.
    static constexpr int kDressFromLevel = 3;
    /// Owning one of these costume items (by `Id`) lets `Bundels` enemies wear characters.
    static constexpr int kFirstBundleItem = 11;

    /// Puts costume `n` on `actor`; 0 (or an unknown number) changes nothing.
    static void ApplyCostume(Actor& actor, int n);
    /// Puts hat `h` on `actor`; 0 shows the plain hat.
    static void ApplyHat(Actor& actor, int h);
    static void ShowDefaultHat(Actor& actor, bool show);

    /// An enemy's costume at saved level `level`, drawn with the engine's generator.
    static int DrawEnemyCostume(int level, bool charactersUnlocked);
    /// An enemy's hat at saved level `level`; 0 for the plain hat.
    static int DrawEnemyHat(int level);
    /// `Bundels` is on and the player owns a costume item from `kFirstBundleItem` on.
    static bool CharactersUnlocked();

    static std::string SkinPath(int n) { return "Mats/skin_" + std::to_string(n); }
    static std::string CharacterKey(int n) { return "Char" + std::to_string(n - kSkinCount); }
    static std::string HatKey(int h) { return "hat_" + std::to_string(h); }
};

}  // namespace game

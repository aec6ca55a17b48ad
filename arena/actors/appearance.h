// Appearance: the costumes and hats fighters wear. A costume 1..11 is a skin, a second material
// "Mats/skin_" n on the body; 12..33 is the full-body character "Char" (n - 11) from the catalogue,
// which replaces the body once loaded (`Womanizer`). A hat n >= 1 is the catalogue model "hat_" n
// under the hat holder; hat 0 is the plain hat on the head.
//
// A catalogue load that fails leaves the fighter's default look, and one that completes after its
// fighter is gone destroys what it made. Castle archers wear the same looks, their hats under the
// keys "Ahat_" n.
#pragma once

#include <functional>
#include <string>

#include "common/prelude.h"
#include "engine/assets/catalogue.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"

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

    /// Dresses `body`'s second material slot in the skin "Mats/skin_" n; 0 or less (or a skin
    /// that is not there) leaves that slot empty, so the first material shows.
    static void PutOnSkin(MeshRenderer& body, int n);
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
    static std::string ArcherHatKey(int h) { return "Ahat_" + std::to_string(h); }

    /// Makes the catalogue model `key` under `parent` for `owner` and hands both to `onLoaded`. A
    /// failed load is logged and changes nothing; a model that arrives after its owner is gone is
    /// destroyed.
    template <typename Owner>
    static void LoadLook(Owner& owner, const std::string& key, Transform* parent,
                         std::function<void(Owner&, GameObject&)> onLoaded) {
        Catalogue::InstantiateAsync(
            key, parent,
            [held = Ref<Owner>(&owner), key, onLoaded = std::move(onLoaded)](GameObject* made) {
                if (made == nullptr) {
                    Debug::Log("Look \"" + key + "\" did not load; the default look stays");
                    return;
                }
                if (!held) {
                    Destroy(made);
                    return;
                }
                onLoaded(*held, *made);
            });
    }
};

}  // namespace game

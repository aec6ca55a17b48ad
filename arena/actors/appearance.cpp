/*
 * Turns costume and hat numbers into looks on a fighter, and draws such numbers for enemies. Skins
 * are applied at once, while characters and hats arrive later through LoadLook, so the fighter
 * keeps its default look until the callback runs. The draw functions return a number and touch no
 * fighter; the caller passes it on to ApplyCostume or ApplyHat. HatRigFallow links the two halves:
 * a character clears it, and ShowDefaultHat reads it.
 */
#include "arena/actors/appearance.h"

#include <memory>
#include <vector>

#include "arena/actors/actor.h"
#include "arena/actors/new_character.h"
#include "arena/actors/womanizer.h"
#include "common/cohort_flags.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "engine/io/player_prefs.h"
#include "engine/render/material.h"

namespace game {
namespace {

void PutOnCharacter(Actor& actor, int n) {
    Appearance::LoadLook<Actor>(
        actor, Appearance::CharacterKey(n), actor.transform(),
        [](Actor& fighter, GameObject& made) {
            auto* character = made.GetComponent<NewCharacter>();
            if (character == nullptr) {
                Debug::LogWarning("Character \"" + made.name + "\" has no rig; the body stays");
                // Nothing on the fighter has changed yet, so dropping the model here is enough to
                // keep its old look.
                Destroy(&made);
                return;
            }
            // Cleared for good by this path, so a later ApplyHat cannot bring the plain hat back
            // over the character.
            fighter.HatRigFallow = false;
            auto* womanizer = fighter.GetComponent<Womanizer>();
            if (womanizer == nullptr) womanizer = fighter.gameObject()->AddComponent<Womanizer>();
            womanizer->SetEnabled(true);
            womanizer->SetCharacter(*character);
        });
}

}  // namespace

void Appearance::PutOnSkin(MeshRenderer& body, int n) {
    std::vector<std::shared_ptr<Material>> materials;
    const auto& current = body.sharedMaterials();
    materials.push_back(current.empty() ? nullptr : current.front());
    // No skin, or one that is not there, leaves the second slot empty: the first one shows.
    Material* skin = n > 0 ? Resources::Load<Material>(SkinPath(n)) : nullptr;
    // The body gets its own copy, so a change to its skin does not reach the loaded material.
    materials.push_back(skin != nullptr ? std::make_shared<Material>(*skin) : nullptr);
    body.SetSharedMaterials(std::move(materials));
}

void Appearance::ApplyCostume(Actor& actor, int n) {
    if (n >= 1 && n <= kSkinCount) {
        if (actor.renderer) PutOnSkin(*actor.renderer, n);
    } else if (n >= kFirstCharacter && n <= kLastCostume) {
        PutOnCharacter(actor, n);
    }
}

void Appearance::ApplyHat(Actor& actor, int h) {
    // The plain hat stays on until a shop hat has really arrived.
    ShowDefaultHat(actor, true);
    if (h <= 0 || !actor.Hatrig) return;
    LoadLook<Actor>(actor, HatKey(h), actor.Hatrig.Get(), [](Actor& fighter, GameObject& made) {
        ShowDefaultHat(fighter, false);
        made.SetActive(true);
    });
}

void Appearance::ShowDefaultHat(Actor& actor, bool show) {
    // Under a full-body character the body's head, cap and all, stays hidden.
    if (actor.DefaultHat) actor.DefaultHat->SetEnabled(show && actor.HatRigFallow);
}

int Appearance::DrawEnemyCostume(int level, bool charactersUnlocked) {
    if (level < kDressFromLevel) return 0;
    // At level 3 the limit is 79, so draws 80 to 99 dress the enemy, 20 in 100; from level 43 the
    // limit is negative and every enemy is dressed.
    if (Random::Range(0, 100) <= 85 - 2 * level) return 0;
    int n = Random::Range(1, kSkinCount + 1);
    // The draw runs from 1 to 99, so 64 of 99 dressed enemies swap their skin for a character.
    if (charactersUnlocked && Random::Range(1, 100) >= 36)
        n = Random::Range(kFirstCharacter, kLastCostume + 1);
    return n;
}

int Appearance::DrawEnemyHat(int level) {
    // At level 3 draws 55 to 99 give a hat, 45 in 100; from level 31 every draw does.
    if (level < kDressFromLevel || Random::Range(0, 100) <= 60 - 2 * level) return 0;
    return Random::Range(1, kEnemyHats + 1);
}

bool Appearance::CharactersUnlocked() {
    if (!CohortFlags::IsOn(AB::Bundels)) return false;
    for (int id = kFirstBundleItem; id <= kLastCostume; ++id)
        if (PlayerPrefs::GetInt("IsOpen_ShopCategoryData01_" + std::to_string(id), 0) == 1)
            return true;
    return false;
}

}  // namespace game

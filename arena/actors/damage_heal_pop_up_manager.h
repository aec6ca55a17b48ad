// DamageHealPopUpManager: the match's floating texts, taken from the effect pool and given back
// once faded.
//
//   Shield(p)                "Dodge" in white; jumps to p + (a, r, b) (a, b whole numbers in
//                            -2..1, r in [0.25, 2]) in 1 s, fades from 0.2 s for 1 s
//   DamagePopUp(p, d, ...)   "-d" in white ("Critical\nd" in red when critical), moving the same
//   way HealPopUp(p, h, tr)      "+h" in green under `tr`, 0.1 above p; its local height rises to
//                            p.y + 0.5 in 2 s, fades from 0.5 s for 2 s
//
// Numbers use the shortest form (100, 1.5). The templates' text is the first Text in them.
#pragma once

#include <string>

#include "common/prelude.h"
#include "common/singleton_mono.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace game {

class DamageHealPopUpManager : public SingletonMono<DamageHealPopUpManager> {
public:
    static constexpr int kPreloaded = 15;
    static constexpr Color kHealColor{0.f, 1.f, 0.f, 1.f};
    static constexpr Color kCriticalColor{1.f, 0.f, 0.f, 1.f};

    /// The shield and damage template; it must live for the run.
    const Prefab* DamegePopUpObj = nullptr;
    /// The heal template; it must live for the run.
    const Prefab* HealPopUpObj = nullptr;

    void Awake() override;

    void Shield(Vector3 position);
    void DamagePopUp(Vector3 position, float damageAmount, float min, float max, bool isCrit);
    void HealPopUp(Vector3 position, float HealAmount, Transform* tr);

    /// The pop-up text of a damage (`isCrit` marks it critical) or of a heal.
    static std::string DamageText(float damageAmount, bool isCrit);
    static std::string HealText(float healAmount);

private:
    /// A jumping, fading pop-up from the damage template.
    void Jumping(const Vector3& position, const std::string& text, const Color& color);
};

}  // namespace game

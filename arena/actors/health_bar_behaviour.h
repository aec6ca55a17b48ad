// HealthBarBehaviour: the fill bar over a fighter or a castle. For now it keeps the value it shows,
// its maximum and its colour gradient; the drawn fill comes with the health bars.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/gradient.h"
#include "engine/ui/text.h"

namespace game {

class HealthBarBehaviour : public MonoBehaviour {
public:
    Gradient gradient;
    Ref<Text> NameText;
    Ref<Text> HealthText;
    float shownHealth = 0.f;
    float shownMaxHealth = 1.f;

    /// Shows `health` of `maxHealth`.
    void SetHealth(float health, float maxHealth, bool anim);
};

}  // namespace game

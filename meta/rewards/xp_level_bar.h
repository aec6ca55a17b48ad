// XPLevelBar: shows the player's experience level and the fill towards the next one, once, when
// the object starts. Level L spans 100 * 2^(L-1) to 100 * 2^L points; below 100 it is level 0.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class XPLevelBar : public MonoBehaviour {
public:
    static constexpr int kMaxLevel = 100;

    struct Standing {
        int level = 0;
        float fill = 0.f;
    };

    Ref<Text> LvlText;
    Ref<Image> Bar;

    void Start() override;
    /// Worked in 64 bits: the doubling spans never overflow, and a negative record reads as 0.
    static Standing StandingFor(int xp);
};

}  // namespace game

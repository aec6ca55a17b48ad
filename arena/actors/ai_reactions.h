// AIReactions: a fighter's head-shake reactions, tweens the template sets up (kept, not
// auto-killed). `React` plays one now and then.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/tween/tween.h"

namespace game {

class AIReactions : public MonoBehaviour {
public:
    /// Out of a draw of 0..1999: below this, a shake.
    static constexpr int kShakeBelow = 333;
    /// From `kShakeBelow` up to this, a nod.
    static constexpr int kNodBelow = 633;
    static constexpr int kDraws = 2000;

    Tween ShakeHead;
    Tween ShakeHeadUpAndDown;

    void React();
};

}  // namespace game

// ShorcutManager: the developers' shortcuts in a running match. Backspace wins it (the win
// sequence on the match screens); `Die` (the Delete key, or a debug button) fells the hero as if
// its health had run out: the revive offer, or once it has been revived, death.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"

namespace game {

class ShorcutManager : public MonoBehaviour {
public:
    void Update() override;
    /// Only for a living hero in a running match.
    void Die();
    /// Only in a running match with no end begun: one press, one win.
    void Win();
};

}  // namespace game

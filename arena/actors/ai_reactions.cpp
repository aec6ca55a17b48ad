/*
 * Restarts one of two prepared head tweens, or neither, depending on a single random draw.
 */
#include "arena/actors/ai_reactions.h"

#include "engine/core/random.h"

namespace game {

void AIReactions::React() {
    const int draw = engine::Random::Range(0, kDraws);
    // Draws 0 to 332 shake, 333 to 632 nod, and the other 1367 do nothing.
    if (draw < kShakeBelow)
        ShakeHead.Restart();
    else if (draw < kNodBelow)
        ShakeHeadUpAndDown.Restart();
}

}  // namespace game

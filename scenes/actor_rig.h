// ActorRig: what every fighter's template carries: the facing rig (`RotateRig`) that a throw turns,
// holding the body's meshes; for bricks, the stack carrier on its back (its first child a spacer
// whose local y scale is one slot), the carrying pose, and the pick-up
// trigger on the layer "Collector"; for fighting, the body trigger on the layer "HitBox" and the
// attack range; the power-up effect objects and lightning cloud (`BuffPrefabs`); and the health
// bar over it.
#pragma once

#include "arena/actors/actor.h"

namespace scenes {

class ActorRig {
public:
    /// A little more than a stacked brick is thick, so each brick shows on its own.
    static constexpr float kSlotHeight = 0.21f;
    static constexpr float kPickUpRadius = 0.68f;
    static constexpr float kHitBoxRadius = 1.f;
    /// Fighters throw at what is nearer than this.
    static constexpr float kAttackRange = 11.f;
    /// The ring on the ground that marks the hero, in its colour.
    static constexpr float kHeroMarkerRadius = 1.5f;
    static constexpr float kHeroMarkerWidth = 0.45f;

    /// Fits `actor` with its stack rig, pick-up trigger and shadows (the hero with its marker);
    /// call before the fighter starts.
    static void Fit(game::Actor& actor);
};

}  // namespace scenes

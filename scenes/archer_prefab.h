// ArcherPrefab: the archers on each castle level model and the arrow template. An archer is the
// fighters' toy figure scaled down, in its owner's colour, with a plain cap over a hat holder and
// a quiver on its back, holding a bow with a drawn arrow and a muzzle point; its animator loops
// the shooting clip while "Fire" is set (draw, loose, put back) and bobs while "dance" is set.
// Higher levels carry more archers.
// The arrow is a shaft with a head and a short trail, a trigger tagged "Arrow" on the layer
// "Thrown" so the fighters' hit boxes meet it.
#pragma once

#include "arena/castles/castle.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"

namespace scenes {

class ArcherPrefab {
public:
    /// How many archers stand on the level model of `index`.
    static int CountFor(int index);
    /// Puts the archers of level `index` on top of `model`, whose keep is `width` wide and
    /// `height` tall, covering `castle`'s attack circle.
    static void Man(game::Castle& castle, engine::Transform* model, int index, float width,
                    float height);
    /// The arrow template; pools are keyed by it, so it lives for the run.
    static const engine::Prefab& Arrow();
};

}  // namespace scenes

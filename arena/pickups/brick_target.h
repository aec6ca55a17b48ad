// BrickTarget: a castle as a thrown brick sees it (the castles live above the pick-ups): whether
// the hero holds it, and the damage of a hit. The brick finds it among the parents of what it hit.
#pragma once

namespace game {

class BrickTarget {
public:
    virtual ~BrickTarget() = default;
    /// Among the live hero's castles.
    virtual bool HeldByHero() const = 0;
    virtual void GetDamage(int damageget) = 0;
};

}  // namespace game

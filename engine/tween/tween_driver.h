// TweenDriver: what a tween reads from and writes to. The manager owns one per tween and calls it
// from the Tweens frame phase; drivers never see time directly, only where the tween stands.
//
// `Begin` runs once, when the tween starts (after its delay): it reads the start value. `Apply`
// runs every update with the progress of the current pass. Drivers hold plain pointers or
// accessors into objects; the manager stops calling them once the tween's target is destroyed, so
// a driver that touches an object must be made with that object as the tween's target.
#pragma once

namespace engine {

struct TweenSample {
    /// Eased progress, 0 at the start and 1 at the end value; incremental loops add the number of
    /// completed loops, and overshooting eases leave [0, 1].
    float eased = 0.f;
    /// Un-eased progress through the current pass, in [0, 1] (runs backwards on yoyo returns).
    float linear = 0.f;
};

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    /// Reads the start value. With `relative`, the end given at creation is an offset from it.
    virtual void Begin(bool relative) = 0;
    virtual void Apply(TweenSample sample) = 0;
    /// How far the tween travels (units of its value), for speed-based tweens; 0 when unknown.
    virtual float Distance() const { return 0.f; }
};

}  // namespace engine

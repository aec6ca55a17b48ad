// CircleShape: one outline of a castle's range ring, drawn by the ring renderer on its object.
// The object's scale is the radius; the outline keeps its world width as the ring scales.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/range_ring.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace game {

class CircleShape : public MonoBehaviour {
public:
    engine::Color Color = engine::Color::white;
    float Radius = 1.f;
    /// The outline's width in world units.
    float OutlineSize = 0.1f;
    Ref<RangeRing> spriteShapeRenderer;

    void Start() override;

    void SetLocalScale(float _radius);
    /// Tweens the radius to `_radius`, applying the one-argument form at every step.
    void SetLocalScale(float _radius, float _duration, Ease easeType);
    /// `Color` on the shape renderer.
    void ApplyColor();

private:
    Tween radiusTween_;
};

}  // namespace game

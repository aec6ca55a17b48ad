/*
 * Sizes and colours one ring outline. The tweened scale call goes through the one-argument form at
 * every step, which stores the radius, scales the object and rewrites the outline width, so
 * `Radius` holds the current size even halfway through a tween.
 */
#include "arena/castles/circle_shape.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace game {

void CircleShape::Start() {
    ApplyColor();
}

void CircleShape::ApplyColor() {
    if (spriteShapeRenderer) spriteShapeRenderer->color = Color;
}

void CircleShape::SetLocalScale(float _radius) {
    Radius = _radius;
    transform()->SetLocalScale({_radius, _radius, _radius});
    // The renderer's widths are in world units already, so the outline needs no rescaling.
    if (spriteShapeRenderer) spriteShapeRenderer->outlineWidth = OutlineSize;
}

void CircleShape::SetLocalScale(float _radius, float _duration, Ease easeType) {
    // Two live tweens would write different radii in turn, so the old one goes first; the new one
    // starts from whatever `Radius` it had reached.
    radiusTween_.Kill();
    const Ref<CircleShape> self(this);
    radiusTween_ = Tweens::To<float>([self] { return self ? self->Radius : 0.f; },
                                     [self](float radius) {
                                         if (self) self->SetLocalScale(radius);
                                     },
                                     _radius, _duration)
                       .SetEase(easeType)
                       .SetTarget(this);
}

}  // namespace game

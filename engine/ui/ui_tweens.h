// UiTweens: tween shortcuts for the UI. Each tween has the tweened component as target, so it is
// killed silently when that component's object is destroyed. A null component logs an error and
// returns an empty handle. Settings (ease, delay, unscaled update) go on the returned handle.
//
//   AnchorPos, AnchorPosX, AnchorPosY, SizeDelta, OffsetMin, OffsetMax   on a RectTransform
//   Color, Fade (alpha only)     on any Graphic: Image, RawImage, Text
//   FillAmount                   on an Image
//   Fade                         on a CanvasGroup
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
public:
    static Tween AnchorPos(RectTransform* rect, Vector2 end, float duration);
    static Tween AnchorPosX(RectTransform* rect, float end, float duration);
    static Tween AnchorPosY(RectTransform* rect, float end, float duration);
    static Tween SizeDelta(RectTransform* rect, Vector2 end, float duration);
    static Tween OffsetMin(RectTransform* rect, Vector2 end, float duration);
    static Tween OffsetMax(RectTransform* rect, Vector2 end, float duration);

    static Tween Color(Graphic* graphic, engine::Color end, float duration);
    static Tween Fade(Graphic* graphic, float alpha, float duration);
    static Tween FillAmount(Image* image, float end, float duration);
    static Tween Fade(CanvasGroup* group, float alpha, float duration);
};

}  // namespace engine

/*
 * Builds tweens for UI values out of getter and setter pairs. Each public shortcut hands its
 * component, its own name, the two functions, the end value and the duration to one shared
 * template, which checks for null, creates the tween and ties it to the component. The single-axis
 * shortcuts pass through one more helper that picks x or y by index.
 */
#include "engine/ui/ui_tweens.h"

#include <fmt/format.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The shortcut's name is passed in because the shared template cannot tell by itself which public
// method got the null.
bool Usable(const Object* target, const char* shortcut) {
    if (target != nullptr) return true;
    Debug::LogError(fmt::format("UiTweens::{}: the target is null; nothing to tween.", shortcut));
    return false;
}

// A tween of one value of `target`, read and written through the two functions.
template <typename V, typename T>
Tween Property(T* target, const char* shortcut, std::function<V(T&)> get,
               std::function<void(T&, V)> set, V end, float duration) {
    // Tested before the lambdas capture the pointer, since both dereference it with no test of
    // their own.
    if (!Usable(target, shortcut)) return {};
    Tween tween = Tweens::To<V>([target, get] { return get(*target); },
                                [target, set](V value) { set(*target, value); }, end, duration);
    // The lambdas hold a raw pointer, so the tween must not outlive the component; the target is
    // what ties the two together.
    tween.SetTarget(target);
    return tween;
}

Tween RectAxis(RectTransform* rect, const char* shortcut, int axis, float end, float duration) {
    return Property<float, RectTransform>(
        rect, shortcut, [axis](RectTransform& r) { return r.anchoredPosition()[axis]; },
        [axis](RectTransform& r, float value) {
            // The position is read afresh at each write and one axis replaced, so an x tween and a
            // y tween can run together: writing x = 100 over (20, 40) gives (100, 40).
            Vector2 position = r.anchoredPosition();
            position[axis] = value;
            r.SetAnchoredPosition(position);
        },
        end, duration);
}

}  // namespace

Tween UiTweens::AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return Property<Vector2, RectTransform>(
        rect, "AnchorPos", [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, duration);
}

Tween UiTweens::AnchorPosX(RectTransform* rect, float end, float duration) {
    return RectAxis(rect, "AnchorPosX", 0, end, duration);
}

Tween UiTweens::AnchorPosY(RectTransform* rect, float end, float duration) {
    return RectAxis(rect, "AnchorPosY", 1, end, duration);
}

Tween UiTweens::SizeDelta(RectTransform* rect, Vector2 end, float duration) {
    return Property<Vector2, RectTransform>(
        rect, "SizeDelta", [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, end, duration);
}

Tween UiTweens::OffsetMin(RectTransform* rect, Vector2 end, float duration) {
    return Property<Vector2, RectTransform>(
        rect, "OffsetMin", [](RectTransform& r) { return r.offsetMin(); },
        [](RectTransform& r, Vector2 v) { r.SetOffsetMin(v); }, end, duration);
}

Tween UiTweens::OffsetMax(RectTransform* rect, Vector2 end, float duration) {
    return Property<Vector2, RectTransform>(
        rect, "OffsetMax", [](RectTransform& r) { return r.offsetMax(); },
        [](RectTransform& r, Vector2 v) { r.SetOffsetMax(v); }, end, duration);
}

// The type is written engine::Color because inside this class plain Color names the method.
Tween UiTweens::Color(Graphic* graphic, engine::Color end, float duration) {
    return Property<engine::Color, Graphic>(
        graphic, "Color", [](Graphic& g) { return g.color; },
        [](Graphic& g, engine::Color c) { g.color = c; }, end, duration);
}

// Writes alpha alone and leaves red, green and blue as they are. A Color tween on the same graphic
// writes alpha too, so the two would overwrite each other.
Tween UiTweens::Fade(Graphic* graphic, float alpha, float duration) {
    return Property<float, Graphic>(
        graphic, "Fade", [](Graphic& g) { return g.color.a; },
        [](Graphic& g, float a) { g.color.a = a; }, alpha, duration);
}

Tween UiTweens::FillAmount(Image* image, float end, float duration) {
    return Property<float, Image>(
        image, "FillAmount", [](Image& i) { return i.fillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); }, end, duration);
}

// Changes only the group's alpha; a caller that also wants to stop input must set blocksRaycasts
// itself.
Tween UiTweens::Fade(CanvasGroup* group, float alpha, float duration) {
    return Property<float, CanvasGroup>(
        group, "Fade", [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float a) { g.alpha = a; }, alpha, duration);
}

}  // namespace engine

/*
 * Computes a graphic's final colour and its hit test, and keeps it in the UI registry while it is
 * enabled.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registry.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return RectTransformOf(this);
}

Color Graphic::DrawColor() const {
    Color result = color * tint;
    result.a *= CanvasGroup::GroupAlpha(*gameObject());
    return result;
}

bool Graphic::IsRaycastLocationValid(Vector2 worldPoint) const {
    const RectTransform* rect = rectTransform();
    return rect != nullptr && rect->ContainsWorldPoint(worldPoint);
}

void Graphic::OnEnable() {
    // Looked up only here, so after a move under another canvas the old one stays until the next
    // enable.
    canvas_ = GetComponentInParent<Canvas>();
    Engine::Instance().Service<UiRegistry>().Add(this);
}

void Graphic::OnDisable() {
    Engine::Instance().Service<UiRegistry>().Remove(this);
}

}  // namespace engine

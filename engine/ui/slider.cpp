/*
 * Maps a pointer position to a value, and the value back to the anchors of the fill and handle.
 * Pointer input becomes a fraction of the drag area, then a value in the range, and goes through
 * Set, which stores it, updates the visuals and raises the event. Range and direction are plain
 * fields, so changing them moves the visuals at the next change of value or OnEnable.
 */
#include "engine/ui/slider.h"

#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::Clamp(float value) const {
    // Ordering the bounds lets a reversed range work: from 10 to 0 it clamps to 0..10.
    const float clamped =
        Mathf::Clamp(value, Mathf::Min(minValue, maxValue), Mathf::Max(minValue, maxValue));
    return wholeNumbers ? Mathf::Round(clamped) : clamped;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    const float next = Clamp(value);
    // An unchanged value stops here, so a drag within one whole-number step raises no events.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(next);
}

float Slider::normalizedValue() const {
    return Mathf::Approximately(minValue, maxValue)
               ? 0.f
               : Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Mathf::Lerp(minValue, maxValue, fraction));
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value_ = Clamp(value_);
    UpdateVisuals();
}

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

const RectTransform* Slider::DragArea() const {
    // The parent serves as the area because the handle and fill themselves move with the value.
    for (const Ref<RectTransform>* part : {&handleRect, &fillRect})
        if (const RectTransform* rect = part->Get())
            if (const auto* area = dynamic_cast<const RectTransform*>(rect->parent())) return area;
    return RectTransformOf(this);
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    const RectTransform* area = DragArea();
    if (area == nullptr) return;
    const Rect rect = area->rect();
    const int i = axis();
    const float local = area->WorldToLocal(eventData.position)[i];
    const float fraction = Mathf::InverseLerp(rect.min()[i], rect.max()[i], local);
    // With an area from -100 to 100, a local 50 is a fraction of 0.75, or 0.25 when reversed.
    SetNormalizedValue(reversed() ? 1.f - fraction : fraction);
}

void Slider::UpdateVisuals() {
    const int i = axis();
    const float at = reversed() ? 1.f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min = fill->anchorMin(), max = fill->anchorMax();
        // Reversed, a normalised value of 0.25 puts `at` at 0.75, and the fill spans 0.75 to 1.
        min[i] = reversed() ? at : 0.f;
        max[i] = reversed() ? 1.f : at;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = handle->anchorMin(), max = handle->anchorMax();
        min[i] = max[i] = at;
        handle->SetAnchors(min, max);
    }
}

}  // namespace engine

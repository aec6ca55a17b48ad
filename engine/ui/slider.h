// Slider: a value in [minValue, maxValue] set by pressing or dragging along its area.
//
// The area is the parent rect of `handleRect` (else of `fillRect`, else the slider's own rect); a
// press jumps the value to the pointer and a drag follows it. `value()` always reads clamped (and
// rounded with wholeNumbers), also after the range changed. `onValueChanged` fires once per
// actual change. The visuals follow the value: `fillRect` is anchored from the start to the value,
// `handleRect` at it.
#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return Clamp(value_); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range, [0, 1].
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateDrag(const PointerEventData& eventData);
    void UpdateVisuals();
    const RectTransform* DragArea() const;
    int axis() const;
    bool reversed() const;

    float value_ = 0.f;
};

}  // namespace engine

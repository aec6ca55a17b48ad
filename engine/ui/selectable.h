// Selectable: the base of widgets the pointer operates (Button, Toggle, Slider, Dropdown).
//
// A selectable works only while `IsInteractable()`: its own `interactable` and every canvas group
// above it allow interaction. A non-interactable selectable still takes the hit (nothing behind it
// is pressed) but does nothing. Colour-tint transitions write the state colour into the target
// graphic's `tint` when the state changes (instantly; `fadeDuration` is for the front end to
// animate). Group interactability is read when the state changes. With `tintChildren` the same
// tint goes to every Graphic below the target graphic's object too (its caption, its icons), so a
// disabled button dims as a whole.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.f;
    /// Seconds.
    float fadeDuration = 0.1f;
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    bool tintChildren = false;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool IsInteractable() const;
    /// Defaults to the Graphic on the same object when enabled without one.
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    SelectionState currentSelectionState() const;

    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void ApplyTransition();

private:
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine

/*
 * Turns pointer events and the interactable flag into one visual state, and writes that state's
 * colour into the target graphic. Handlers only update the hover and press flags, then call
 * ApplyTransition, which derives the state afresh from them. No state is stored, so a flag must be
 * changed before that call.
 */
#include "engine/ui/selectable.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::GroupsAllowInteraction(*gameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ApplyTransition();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // Order sets priority: disabled beats pressed, and pressed beats hovered, so a press dragged
    // off the widget still reads Pressed until pointer up.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    return hovered_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    hovered_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    hovered_ = false;
    ApplyTransition();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A press that lands while interaction is blocked is not remembered, so unblocking mid-press
    // does not show Pressed.
    pressed_ = IsInteractable();
    ApplyTransition();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTransition();
}

void Selectable::OnEnable() {
    // Fills only an empty target; one assigned earlier is kept.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
    ApplyTransition();
}

void Selectable::OnDisable() {
    // Cleared here so that re-enabling does not start from a stale hover or press.
    hovered_ = pressed_ = false;
    ApplyTransition();
}

void Selectable::ApplyTransition() {
    Graphic* graphic = targetGraphic_.Get();
    if (graphic == nullptr || transition != Transition::ColorTint) return;
    const Color* state = &colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Highlighted:
            state = &colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            state = &colors.pressedColor;
            break;
        case SelectionState::Selected:
            state = &colors.selectedColor;
            break;
        case SelectionState::Disabled:
            state = &colors.disabledColor;
            break;
        case SelectionState::Normal:
            break;
    }
    const Color tint = *state * colors.colorMultiplier;
    graphic->tint = tint;
    if (!tintChildren) return;
    std::vector<Graphic*> children;
    graphic->GetComponentsInChildren(children, true);
    // A nested selectable tints its own part.
    for (Graphic* child : children)
        if (child->gameObject() == graphic->gameObject() ||
            child->GetComponent<Selectable>() == nullptr)
            child->tint = tint;
}

}  // namespace engine

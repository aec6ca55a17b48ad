/*
 * Feeds one input vector from either a pointer or the key axes, both ending in Show, which stores
 * it and moves the handle. byPointer_ decides who drives: while it is set, Update returns at once
 * and only the pointer handlers act. Reset is the shared exit for release, disabling and keys
 * going idle.
 */
#include "engine/ui/joystick.h"

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Joystick::Base() const {
    if (RectTransform* rect = background.Get()) return rect;
    return RectTransformOf(this);
}

void Joystick::OnPointerDown(const PointerEventData& eventData) {
    // A press that arrives while another pointer holds a floating stick also needs this: it puts
    // the background back before restPosition_ is read below.
    if (held_) Reset();  // the keys let go of it
    held_ = byPointer_ = true;
    if (RectTransform* rect = background.Get()) restPosition_ = rect->anchoredPosition();
    if (mode == Mode::Floating) MoveBackgroundTo(eventData.position);
    Follow(eventData.position);
}

void Joystick::OnDrag(const PointerEventData& eventData) {
    if (held_) Follow(eventData.position);
}

void Joystick::OnPointerUp(const PointerEventData&) {
    Reset();
}

void Joystick::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Joystick::OnDisable() {
    Reset();
}

void Joystick::Update() {
    if (byPointer_) return;
    const Vector2 keys{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    if (keys == Vector2::zero) {
        if (held_) Reset();
        return;
    }
    held_ = true;
    Show(Vector2::ClampMagnitude(keys, 1.f));
}

void Joystick::MoveBackgroundTo(Vector2 screenPosition) {
    RectTransform* rect = background.Get();
    const auto* parent = rect ? dynamic_cast<const RectTransform*>(rect->parent()) : nullptr;
    if (parent == nullptr) return;
    const Vector3 centre =
        rect->TransformPoint(Vector3(rect->rect().center().x, rect->rect().center().y, 0.f));
    // The shift is taken in the parent's units, as anchored positions are, and brings the rect's
    // centre, not its pivot, under the pointer.
    const Vector2 shift =
        parent->WorldToLocal(screenPosition) - parent->WorldToLocal(Vector2(centre));
    rect->SetAnchoredPosition(rect->anchoredPosition() + shift);
}

void Joystick::Follow(Vector2 screenPosition) {
    const RectTransform* base = Base();
    if (base == nullptr || handleRange <= 0.f) return;
    const Vector2 local = base->WorldToLocal(screenPosition) - base->rect().center();
    // With a range of 100, an offset of 150 gives 1.5 and is cut to 1; an offset of 5 gives 0.05,
    // which a dead zone of 0.1 turns into 0.
    Vector2 input = Vector2::ClampMagnitude(local / handleRange, 1.f);
    if (input.magnitude() < deadZone) input = Vector2::zero;
    Show(input);
}

void Joystick::Show(Vector2 input) {
    input_ = input;
    if (RectTransform* knob = handle.Get()) knob->SetAnchoredPosition(input * handleRange);
}

void Joystick::Reset() {
    // Tested before the flags are cleared. Keys never move the background, so there is nothing to
    // put back after them.
    if (byPointer_ && mode == Mode::Floating)
        if (RectTransform* rect = background.Get()) rect->SetAnchoredPosition(restPosition_);
    held_ = byPointer_ = false;
    Show(Vector2::zero);
}

}  // namespace engine

// Joystick: the on-screen stick (scene data names its object "MainJoystick").
//
// Its object's rect is the touch area; it needs a raycast-target Graphic there to receive the
// pointer. Fixed: the stick stays where it is built. Floating: `background` jumps to where the
// finger goes down inside the area and returns when released. While held, the offset of the pointer
// from the background's centre, divided by `handleRange` (canvas units), gives the axes: clamped to
// the unit circle, and 0 inside `deadZone` (a fraction of the range). `handle` is moved to show it.
// Axes read 0 when not held.
//
// On a desktop the arrow keys and WASD (the "Horizontal" and "Vertical" axes) drive the same stick
// while no pointer holds it: held while any of them is down, full deflection toward them (diagonals
// on the unit circle), the handle shown there and the background left at rest. A pointer that goes
// down takes the stick over until it is released.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class RectTransform;

class Joystick : public Behaviour,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler {
public:
    enum class Mode { Fixed, Floating };

    Mode mode = Mode::Floating;
    /// Canvas units from the centre to full deflection. [Limit: > 0]
    float handleRange = 100.f;
    /// [0, 1)
    float deadZone = 0.1f;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;

    /// [-1, 1]
    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vector2 Direction() const { return input_; }
    bool IsHeld() const { return held_; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDisable() override;
    void Update() override;

private:
    RectTransform* Base() const;
    void Follow(Vector2 screenPosition);
    void MoveBackgroundTo(Vector2 screenPosition);
    void Show(Vector2 input);
    void Reset();

    Vector2 input_;
    bool held_ = false;
    bool byPointer_ = false;
    Vector2 restPosition_;
};

}  // namespace engine

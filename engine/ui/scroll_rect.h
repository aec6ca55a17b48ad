// ScrollRect: moves `content` inside `viewport` by dragging, with inertia and bounds.
//
// Contract: `content` is a direct child of `viewport` (the ScrollRect's own rect when no viewport
// is set), neither rotated nor scaled relative to it; positions and velocities are in the
// viewport's units (canvas units) and seconds of unscaled time. While dragging the content follows
// the pointer on the enabled axes; on release it keeps `velocity` and slows down by
// `decelerationRate` per second (with `inertia`). Out of bounds, Clamped stops at the edge,
// Elastic springs back over about `elasticity` seconds (and resists while dragged), Unrestricted
// does nothing. The normalised position is 0 at the left / bottom edge, 1 at the right / top;
// `onValueChanged` reports it whenever the content moved in a frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IDragPasser {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds to spring back (Elastic).
    float elasticity = 0.1f;
    bool inertia = true;
    /// A view that scrolls on one axis hands a drag mostly along the other to the drag handler
    /// above it (a list inside swiping pages).
    bool passCrossAxisDrags = false;
    /// Fraction of the velocity kept after one second.
    float decelerationRate = 0.135f;
    /// Units per second; measured while dragging, spent by inertia.
    Vector2 velocity;
    Event<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }
    void StopMovement() { velocity = Vector2::zero; }
    bool dragging() const { return dragging_; }
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    bool PassesDrag(const PointerEventData& eventData) const override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The content's bounds in viewport space.
    Rect ContentBounds() const;
    /// How far the content must move (after moving by `delta`) to be back in bounds.
    Vector2 OutOfBounds(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalizedAxis(int axis, float value);
    void Settle(float deltaTime);

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
    Vector2 springVelocity_;
};

}  // namespace engine

/*
 * Moves a content rect inside a view by dragging, coasting, springing back or setting a normalized
 * position. OnDrag and Settle work out a wanted anchored position, correct it with OutOfBounds as
 * movementType asks, and pass it to SetContentPosition, which holds locked axes still and notifies
 * listeners. Bounds are compared in the view's local space. LateUpdate samples the velocity while
 * a drag lasts and otherwise calls Settle, which uses what the drag left behind.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// How far an elastic content goes when pulled `overStretching` beyond its bounds.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    // The result grows ever more slowly and stays below viewSize. A pull of 100 in a view of 400
    // gives (1 - 1 / 1.1375) * 400, about 48, with the sign of the pull.
    return (1.f - 1.f / (std::abs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* view = viewport.Get()) return view;
    return RectTransformOf(this);
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* view = viewRect();
    const RectTransform* moved = content.Get();
    return view && moved ? moved->RectIn(*view) : Rect::zero;
}

// A content smaller than the view counts as the view's size, grown around its pivot, so it rests
// where its pivot puts it.
Vector2 ScrollRect::OutOfBounds(Vector2 delta) const {
    const RectTransform* view = viewRect();
    const RectTransform* moved = content.Get();
    if (view == nullptr || moved == nullptr) return Vector2::zero;
    const Rect viewBounds = view->rect();
    const Rect bounds = ContentBounds();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        float min = bounds.min()[axis] + delta[axis];
        float max = bounds.max()[axis] + delta[axis];
        const float extra = viewBounds.size()[axis] - bounds.size()[axis];
        // For a content 100 high in a view of 400 with its pivot at the top (1), extra is 300 and
        // all of it goes below, so the content rests against the top edge.
        if (extra > 0.f) {
            min -= extra * moved->pivot()[axis];
            max += extra * (1.f - moved->pivot()[axis]);
        }
        // The offset is the correction to add, not the overshoot. A view from 0 to 400 with
        // content from 50 to 1050 gives -50. After the growth above the content is at least as
        // large as the view, so only one side can be open.
        if (min > viewBounds.min()[axis])
            offset[axis] = viewBounds.min()[axis] - min;
        else if (max < viewBounds.max()[axis])
            offset[axis] = viewBounds.max()[axis] - max;
    }
    return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* view = viewRect();
    if (view == nullptr || !content) return Vector2::zero;
    const Rect viewBounds = view->rect();
    const Rect bounds = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float range = bounds.size()[axis] - viewBounds.size()[axis];
        const float scrolled = viewBounds.min()[axis] - bounds.min()[axis];
        // A view from 0 to 400 over content from -150 to 850 has a range of 600 and 150 scrolled,
        // which gives 0.25. Content that fits has no range to divide by and reads as 0 or 1.
        result[axis] = range > 0.f ? scrolled / range : (scrolled > 0.f ? 1.f : 0.f);
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* moved = content.Get();
    const RectTransform* view = viewRect();
    if (moved == nullptr || view == nullptr) return;
    const Rect viewBounds = view->rect();
    const Rect bounds = ContentBounds();
    const float range = bounds.size()[axis] - viewBounds.size()[axis];
    // The reverse of normalizedPosition: 0.25 of a range of 600 puts the content's minimum 150
    // below the view's.
    const float wantedMin = viewBounds.min()[axis] - value * range;
    Vector2 position = moved->anchoredPosition();
    position[axis] += wantedMin - bounds.min()[axis];
    SetContentPosition(position);
    velocity[axis] = 0.f;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* moved = content.Get();
    if (moved == nullptr) return;
    const Vector2 current = moved->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // Settle gets here every frame outside a drag; without this test listeners would be called
    // while the content rests.
    if (position == current) return;
    moved->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press stops a coasting content even if no drag follows.
    velocity = Vector2::zero;
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    if (view == nullptr || !content) return;
    dragging_ = true;
    // Drops the sample of an earlier drag, which would otherwise give a false speed across the
    // pause.
    hasPrevious_ = false;
    pointerStart_ = view->WorldToLocal(eventData.position);
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    if (!dragging_ || view == nullptr || !content) return;
    // Measured from the start of the drag, not from the last frame, so the elastic resistance does
    // not build up and moving the pointer back undoes it.
    Vector2 position = contentStart_ + view->WorldToLocal(eventData.position) - pointerStart_;
    const Vector2 offset = OutOfBounds(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 size = view->rect().size();
        // The position is at the bound by now, and part of the overshoot is given back: 100 too
        // far in a view of 400 shows as about 48.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.f) position[axis] -= RubberDelta(offset[axis], size[axis]);
    } else if (movementType == MovementType::Unrestricted) {
        position -= offset;
    }
    SetContentPosition(position);
}

bool ScrollRect::PassesDrag(const PointerEventData& eventData) const {
    // Only a view that scrolls along exactly one axis has a cross axis to pass on.
    if (!passCrossAxisDrags || horizontal == vertical) return false;
    const Vector2 moved = eventData.position - eventData.pressPosition;
    const bool acrossMostly = std::abs(moved.x) > std::abs(moved.y);
    return horizontal ? !acrossMostly : acrossMostly;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    // The velocity is kept, as Settle coasts on it and other end-drag handlers may read it.
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = springVelocity_ = Vector2::zero;
}

void ScrollRect::LateUpdate() {
    RectTransform* moved = content.Get();
    const float deltaTime = Time::unscaledDeltaTime();
    // Also guards the division by deltaTime below.
    if (moved == nullptr || deltaTime <= 0.f) return;
    const Vector2 position = moved->anchoredPosition();
    if (dragging_) {
        if (hasPrevious_) {
            const Vector2 measured = (position - previousPosition_) / deltaTime;
            // Blends in new readings to smooth out jitter: at 0.02 seconds a frame, each one
            // counts for a fifth.
            velocity = Vector2::Lerp(velocity, measured, deltaTime * 10.f);
        }
        hasPrevious_ = true;
        previousPosition_ = position;
        return;
    }
    Settle(deltaTime);
}

// After a drag: spring back or stop at the bounds, else coast on the velocity.
void ScrollRect::Settle(float deltaTime) {
    Vector2 position = content->anchoredPosition();
    const Vector2 offset = OutOfBounds(Vector2::zero);
    for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && offset[axis] != 0.f) {
            position[axis] =
                Mathf::SmoothDamp(position[axis], position[axis] + offset[axis],
                                  springVelocity_[axis], elasticity, Mathf::Infinity, deltaTime);
            // The spring only creeps towards its target, so the last half unit is closed in one
            // step.
            if (std::abs(offset[axis]) < 0.5f) position[axis] += offset[axis];
            velocity[axis] = 0.f;
        } else if (inertia) {
            // Raising the rate to the elapsed time makes the slowdown independent of frame rate: a
            // rate of 0.25 halves the speed in half a second.
            velocity[axis] *= std::pow(decelerationRate, deltaTime);
            if (std::abs(velocity[axis]) < 1.f) velocity[axis] = 0.f;
            position[axis] += velocity[axis] * deltaTime;
        } else {
            velocity[axis] = 0.f;
        }
    }
    // Checks the place the content is about to take; the offset above was for where it stood.
    if (movementType == MovementType::Clamped)
        position += OutOfBounds(position - content->anchoredPosition());
    SetContentPosition(position);
}

}  // namespace engine

/*
 * Derives a rectangle and local position from anchors, pivot, anchored position and size delta,
 * and caches them. Setters store fields and call Invalidate, which clears valid_ and marks a
 * LayoutGroup on the parent dirty; the arithmetic waits in EnsureLayout until geometry is read.
 * EnsureLayout asks for the parent's rect first, so a read climbs to the topmost RectTransform and
 * settles downwards. Children are not told when a parent changes: they compare its version_ with
 * the one they last used.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"

namespace engine {

void RectTransform::SetAnchorMin(Vector2 value) {
    anchorMin_ = value;
    Invalidate();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    anchorMax_ = value;
    Invalidate();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Invalidate();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot_ = value;
    Invalidate();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition_ = value;
    Invalidate();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta_ = value;
    Invalidate();
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Moves the lower-left corner and leaves the upper-right one in place. With a pivot of 0.5 and
    // a shift of 10, the size loses 10 and the position gains 5: the left edge moves by 10, the
    // right edge by 0.
    const Vector2 shift = value - offsetMin();
    sizeDelta_ -= shift;
    anchoredPosition_ += Vector2::Scale(shift, Vector2::one - pivot_);
    Invalidate();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 shift = value - offsetMax();
    sizeDelta_ += shift;
    anchoredPosition_ += Vector2::Scale(shift, pivot_);
    Invalidate();
}

Rect RectTransform::rect() const {
    EnsureLayout();
    return rect_;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->rect().size()[i] : 0.f;
    // The anchors already contribute their share of the parent. For a size of 500 in a parent 800
    // wide with anchors at 0.25 and 0.75, they give 400 and sizeDelta is 100.
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    Invalidate();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool fromMax = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromMax ? 1.f : 0.f;
    anchorMin_[i] = anchorMax_[i] = anchor;
    sizeDelta_[i] = size;
    // The distance from the edge to the pivot. An inset of 10 from the right with size 100 and
    // pivot 0.5 gives 60, stored as -60 because the pivot lies left of that anchor.
    const float offset = inset + size * (fromMax ? 1.f - pivot_[i] : pivot_[i]);
    anchoredPosition_[i] = fromMax ? -offset : offset;
    Invalidate();
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Rect r = rect();
    corners[0] = TransformPoint({r.xMin(), r.yMin(), 0.f});
    corners[1] = TransformPoint({r.xMin(), r.yMax(), 0.f});
    corners[2] = TransformPoint({r.xMax(), r.yMax(), 0.f});
    corners[3] = TransformPoint({r.xMax(), r.yMin(), 0.f});
}

Rect RectTransform::WorldRect() const {
    Vector3 corners[4];
    GetWorldCorners(corners);
    Vector2 min(corners[0]), max(corners[0]);
    // Under rotation any corner can be the extreme one, so all four are compared.
    for (const Vector3& corner : corners) {
        min = Vector2::Min(min, Vector2(corner));
        max = Vector2::Max(max, Vector2(corner));
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

Rect RectTransform::RectIn(const RectTransform& space) const {
    Vector3 corners[4];
    GetWorldCorners(corners);
    Vector2 min = space.WorldToLocal(Vector2(corners[0])), max = min;
    for (const Vector3& corner : corners) {
        const Vector2 local = space.WorldToLocal(Vector2(corner));
        min = Vector2::Min(min, local);
        max = Vector2::Max(max, local);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

Vector2 RectTransform::WorldToLocal(Vector2 point) const {
    EnsureLayout();
    // The 2D point borrows the pivot's world depth, since the inverse transform needs a z.
    return Vector2(InverseTransformPoint({point.x, point.y, position().z}));
}

void RectTransform::SetParentInPlace(Transform* parent) {
    // position() does not refresh the layout, so it has to be settled before each of the two
    // readings.
    EnsureLayout();
    const Vector2 before(position());
    SetParent(parent, true);
    // Under the new parent the unchanged fields usually give another place; the difference between
    // the two places is then added to the anchored position.
    EnsureLayout();
    const Vector2 after(position());
    // The pivot's shift in the new parent's units, as anchored positions are.
    const RectTransform* space = ParentRect();
    SetAnchoredPosition(
        anchoredPosition_ +
        (space ? space->WorldToLocal(before) - space->WorldToLocal(after) : before - after));
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    return rect().Contains(WorldToLocal(point));
}

void RectTransform::OnEnable() {
    NotifyParentLayout();
}

void RectTransform::OnDisable() {
    NotifyParentLayout();
}

const RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<const RectTransform*>(parent());
}

void RectTransform::Invalidate() {
    // version_ is left alone here; it rises in EnsureLayout, and only if the rect really differs.
    valid_ = false;
    NotifyParentLayout();
}

void RectTransform::NotifyParentLayout() const {
    if (parent() == nullptr) return;
    if (auto* group = parent()->GetComponent<LayoutGroup>()) group->SetDirty();
}

// The pose is part of the layout cache, hence the one const_cast: reading geometry may have to
// move the Transform to where the fields put it.
void RectTransform::EnsureLayout() const {
    const RectTransform* parent = ParentRect();
    // Must come before version_ is read, because this call may lay out the parent and raise it.
    const Rect parentRect = parent ? parent->rect() : Rect::zero;
    const uint32_t parentVersion = parent ? parent->version_ : 0;
    if (valid_ && laidOutUnder_ == parent && parentVersion_ == parentVersion) return;
    valid_ = true;
    laidOutUnder_ = parent;
    parentVersion_ = parentVersion;

    const Vector2 cornerMin = parentRect.min() + Vector2::Scale(anchorMin_, parentRect.size());
    const Vector2 cornerMax = parentRect.min() + Vector2::Scale(anchorMax_, parentRect.size());
    // In a parent spanning -400 to 400, anchors 0 and 1 with a sizeDelta of -20 give 800 - 20 =
    // 780; a pivot of 0.5 then puts the rect's minimum at -390.
    const Vector2 size = cornerMax - cornerMin + sizeDelta_;
    const Rect rect(-Vector2::Scale(pivot_, size), size);
    // A plain move does not raise the version: children are placed relative to the parent's rect
    // around its pivot, so their layout still holds.
    if (rect != rect_) {
        rect_ = rect;
        ++version_;
    }
    const Vector2 position =
        cornerMin + Vector2::Scale(cornerMax - cornerMin, pivot_) + anchoredPosition_;
    const Vector3 current = localPosition();
    // Kept outside the rect test, since a move changes the position while the rect stays equal.
    if (current.x != position.x || current.y != position.y)
        const_cast<RectTransform*>(this)->SetLocalPosition({position.x, position.y, current.z});
}

RectTransform* RectTransformOf(const GameObject* object) {
    return object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
}

RectTransform* RectTransformOf(const Component* component) {
    return component ? RectTransformOf(component->gameObject()) : nullptr;
}

}  // namespace engine

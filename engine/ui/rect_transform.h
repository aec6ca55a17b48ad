// RectTransform: the Transform of UI objects, a rectangle placed relative to its parent's
// rectangle.
//
// Units are canvas units (reference pixels). The rect is computed from the parent's rect:
//   anchor corners  = parent.min + anchorMin/Max * parent.size
//   size            = (anchor corners' extent) + sizeDelta
//   localPosition   = lerp(anchor corners, pivot) + anchoredPosition   (z is left alone)
//   rect()          = (-pivot * size, size), in local space around the pivot
// A RectTransform without a RectTransform parent treats the parent rect as empty at the origin, so
// its anchoredPosition is its local position and its size its sizeDelta (a canvas drives those on
// its root, see canvas.h).
//
// The layout is a cache of those fields: reading any geometry brings it (and the parents') up to
// date, so it is never stale, and it costs nothing while nothing changes. Reparenting is noticed on
// the next read. Transform's own pose getters (position(), localPosition()) do not refresh it: read
// rect() or another RectTransform query first when the fields may have changed. Setters tell the
// parent's layout group that a child changed.
#pragma once

#include <cstdint>

#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    /// Both anchors at once (a stretch is `SetAnchors({0, 0}, {1, 1})`).
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);

    /// Lower-left corner relative to the lower-left anchor (and upper-right to upper-right).
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    Vector2 offsetMax() const {
        return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
    }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    /// The rectangle in local space (origin at the pivot).
    Rect rect() const;
    /// Resizes along `axis` to `size` without moving the anchors; the pivot stays put.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one edge of the parent, `inset` away from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// World-space corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    /// The axis-aligned bounds of the world corners (x, y). For overlay canvases world space is
    /// screen pixels, so this is the screen rect.
    Rect WorldRect() const;
    /// The axis-aligned bounds of this rect in `space`'s local space.
    Rect RectIn(const RectTransform& space) const;
    /// True when the world point (x, y) projects inside the rect.
    bool ContainsWorldPoint(Vector2 point) const;
    /// A world point (x, y) in local space (units of the rect).
    Vector2 WorldToLocal(Vector2 point) const;
    /// Moves under `parent` with the rect staying where it is in the world. SetParent alone keeps
    /// the anchored position, which lands elsewhere under a parent of another rect.
    void SetParentInPlace(Transform* parent);

    /// Changes whenever rect() changes; lets dependants (layout groups) notice cheaply.
    uint32_t layoutVersion() const {
        EnsureLayout();
        return version_;
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    const RectTransform* ParentRect() const;
    void Invalidate();
    void EnsureLayout() const;
    void NotifyParentLayout() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.f, 100.f};

    mutable bool valid_ = false;
    mutable Rect rect_;
    mutable uint32_t version_ = 1;
    mutable const RectTransform* laidOutUnder_ = nullptr;
    mutable uint32_t parentVersion_ = 0;
};

/// The RectTransform of a UI object (nullptr for a plain Transform).
RectTransform* RectTransformOf(const GameObject* object);
RectTransform* RectTransformOf(const Component* component);

}  // namespace engine

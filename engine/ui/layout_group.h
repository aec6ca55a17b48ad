// LayoutGroup: the base of the groups that place their active children (those without
// LayoutElement.ignoreLayout) inside their own rect, less `padding`.
//
// Placed children are anchored to the group's top-left corner and given anchoredPosition and
// sizeDelta, as the common engine does; their pivots are respected. Coordinates below run from the
// top-left corner of the rect: x to the right, y downwards.
#pragma once

#include <vector>

#include "engine/ui/layout_controller.h"
#include "engine/ui/text_anchor.h"

namespace engine {

struct RectOffset {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

struct LayoutGroupSettings {
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    friend bool operator==(const LayoutGroupSettings&, const LayoutGroupSettings&) = default;
};

class LayoutGroup : public LayoutController {
public:
    /// The children the last rebuild placed, in order.
    const std::vector<RectTransform*>& rectChildren() const { return children_; }

protected:
    /// Places `children_` (collected just before).
    virtual void Arrange() = 0;
    virtual const LayoutGroupSettings& baseSettings() const = 0;

    /// Size of the rect less the padding, for axis 0 (x) or 1 (y).
    float InnerSize(int axis) const;
    /// Where a block of `size` starts on `axis` so it sits as childAlignment says.
    float StartOffset(int axis, float size) const;
    /// 0 (left / top) to 1 (right / bottom) for the child alignment.
    float Alignment(int axis) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

    std::vector<RectTransform*> children_;

private:
    void Apply() final;
    uint64_t Watermark() const final;
};

}  // namespace engine

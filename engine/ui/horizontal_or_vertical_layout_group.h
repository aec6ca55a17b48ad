// The shared logic of HorizontalLayoutGroup and VerticalLayoutGroup: children in a row (or
// column), `spacing` apart.
//
// Sizes along each axis: a controlled child gets its LayoutElement's preferred size (0 without
// one), plus a share of the leftover space by flexible weight (childForceExpand counts as at least
// 1); an uncontrolled child keeps its size and is aligned inside its share. Across the row a
// flexible controlled child fills the inner size, others keep min(preferred, inner). When the
// children need more room than there is, they overflow (no shrinking to minimum sizes).
//
// With `fitToContent` the group first sizes its own rect along the row to what the children
// prefer, plus spacing and padding (its pivot stays put), as a content size fitter does: a panel
// that holds however many rows are shown.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

struct HorizontalOrVerticalLayoutSettings : LayoutGroupSettings {
    float spacing = 0.f;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;
    bool fitToContent = false;
    friend bool operator==(const HorizontalOrVerticalLayoutSettings&,
                           const HorizontalOrVerticalLayoutSettings&) = default;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup,
                                        public HorizontalOrVerticalLayoutSettings {
protected:
    /// `axis` 0 lays out a row, 1 a column.
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

private:
    struct ChildSize {
        float min, preferred, flexible;
    };
    void Arrange() override;
    bool ConsumeSettingsChange() override;
    const LayoutGroupSettings& baseSettings() const override { return *this; }
    ChildSize SizeOf(const RectTransform& child, int axis) const;
    void ArrangeMainAxis();
    void FitToContent(float total);
    void ArrangeCrossAxis();
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool ForceExpand(int axis) const {
        return axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    }

    int axis_;
    HorizontalOrVerticalLayoutSettings applied_;
};

}  // namespace engine

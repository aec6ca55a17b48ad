// GridLayoutGroup: children in cells of `cellSize`, `spacing` apart, filled along `startAxis` from
// `startCorner`. The number of columns (or rows) comes from the constraint, or, when Flexible, from
// how many cells fit across the inner width (or height). The block of cells is aligned in the rect
// by childAlignment. Cells size their children exactly.
#pragma once

#include "engine/math/vector2.h"
#include "engine/ui/layout_group.h"

namespace engine {

struct GridLayoutSettings : LayoutGroupSettings {
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    /// Columns or rows for the fixed constraints. [Limit: >= 1]
    int constraintCount = 2;
    friend bool operator==(const GridLayoutSettings&, const GridLayoutSettings&) = default;
};

class GridLayoutGroup : public LayoutGroup, public GridLayoutSettings {
private:
    void Arrange() override;
    bool ConsumeSettingsChange() override;
    const LayoutGroupSettings& baseSettings() const override { return *this; }
    /// Cells that fit along `axis` (at least 1).
    int FittingCells(int axis) const;

    GridLayoutSettings applied_;
};

}  // namespace engine

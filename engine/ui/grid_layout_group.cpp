/*
 * Places children in equal cells and aligns the whole block in the rect. Arrange settles columns
 * and rows, reduces them to the cells really used, and then turns each child's index into a cell
 * and a position.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

bool GridLayoutGroup::ConsumeSettingsChange() {
    const auto& now = static_cast<const GridLayoutSettings&>(*this);
    // Compares with the settings last seen and stores the new ones, so each change is reported
    // once.
    if (now == applied_) return false;
    applied_ = now;
    return true;
}

int GridLayoutGroup::FittingCells(int axis) const {
    const float step = cellSize[axis] + spacing[axis];
    // Guards the division below against a zero or negative step.
    if (step <= 0.f) return 1;
    // n cells need only n - 1 gaps, hence the extra spacing: an inner width of 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from losing a cell to
    // rounding.
    return std::max(1, static_cast<int>((InnerSize(axis) + spacing[axis] + 0.001f) / step));
}

void GridLayoutGroup::Arrange() {
    const int count = static_cast<int>(children_.size());
    if (count == 0) return;
    const int fixed = std::max(constraintCount, 1);
    auto divideUp = [](int a, int b) { return (a + b - 1) / b; };
    int columns = FittingCells(0), rows = FittingCells(1);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        rows = divideUp(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = divideUp(count, rows);
    }
    const bool alongRows = startAxis == Axis::Horizontal;
    // Capped at the child count so that the block has no empty lines' worth of width: 3 children
    // where 5 columns fit give a line of 3, and alignment works on that.
    const int perLine = std::clamp(alongRows ? columns : rows, 1, count);
    const int lines = divideUp(count, perLine);
    const int usedColumns = alongRows ? perLine : lines;
    const int usedRows = alongRows ? lines : perLine;

    const Vector2 block(usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                        usedRows * cellSize.y + (usedRows - 1) * spacing.y);
    const Vector2 start(StartOffset(0, block.x), StartOffset(1, block.y));
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = alongRows ? i % perLine : i / perLine;
        int row = alongRows ? i / perLine : i % perLine;
        // Mirrors the index within the used cells: with 3 columns, column 0 becomes 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        RectTransform& child = *children_[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + column * (cellSize.x + spacing.x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

}  // namespace engine

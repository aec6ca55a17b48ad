#include <gtest/gtest.h>

#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// Children's rects are read in the group's space with its origin at the top-left corner.
class LayoutTest : public UiTest {
protected:
    Canvas* canvas = MakeCanvas("canvas");

    // The pivot has to be set to the top-left corner because the expected rects are measured from
    // there. Children are named by index and start with the given size, which matters only when
    // the group does not control it.
    template <typename Group>
    Group* MakeGroup(Vector2 size, int children, Vector2 childSize = {50, 50}) {
        RectTransform* rect = MakeRect("group", canvas, {100, 1000, size.x, size.y});
        rect->SetPivot({0, 1});
        auto* group = rect->gameObject()->AddComponent<Group>();
        for (int i = 0; i < children; ++i)
            MakeRect("child" + std::to_string(i), rect, {0, 0, childSize.x, childSize.y});
        return group;
    }
    // Refreshes on every call, so a test can change a field and read the result right away.
    Rect ChildRect(LayoutGroup* group, int index) {
        Canvas::ForceUpdateCanvases();
        auto* child = RectTransformOf(group->transform()->GetChild(index)->gameObject());
        return child->RectIn(*group->rectTransform());
    }
};

TEST_F(LayoutTest, HorizontalGroupSharesTheRow) {
    auto* row = MakeGroup<HorizontalLayoutGroup>({400, 100}, 3);
    row->padding = {10, 10, 5, 5};
    row->spacing = 20;
    // Controlled and force-expanded: (400 - 20 padding - 40 spacing) / 3 each, full height.
    for (int i = 0; i < 3; ++i)
        ExpectNear(ChildRect(row, i), Rect(10 + i * 133.333f, -95, 113.333f, 90));

    auto* packed = MakeGroup<HorizontalLayoutGroup>({400, 100}, 3);
    packed->padding = {10, 10, 5, 5};
    packed->spacing = 20;
    packed->childControlWidth = packed->childControlHeight = false;
    packed->childForceExpandWidth = false;
    packed->childAlignment = TextAnchor::MiddleRight;
    // Own 50 x 50 sizes, packed to the right, centred vertically.
    for (int i = 0; i < 3; ++i) ExpectNear(ChildRect(packed, i), Rect(200 + i * 70, -75, 50, 50));
}

TEST_F(LayoutTest, VerticalGroupStacksAndFollowsChanges) {
    auto* column = MakeGroup<VerticalLayoutGroup>({200, 500}, 2);
    column->childForceExpandHeight = false;
    column->spacing = 10;
    auto* element = column->transform()->GetChild(1)->gameObject()->AddComponent<LayoutElement>();
    element->preferredHeight = 80;
    // The group controls the height, and this child has no layout element, so it gets 0 instead of
    // the 50 it was made with. The next one starts after the gap of 10 and ends at -90.
    ExpectNear(ChildRect(column, 0), Rect(0, 0, 200, 0));
    ExpectNear(ChildRect(column, 1), Rect(0, -90, 200, 80));

    // A new child and a changed field are picked up by the next refresh.
    MakeRect("late", column, {0, 0, 50, 50})
        ->gameObject()
        ->AddComponent<LayoutElement>()
        ->preferredHeight = 30;
    column->spacing = 0;
    // With no spacing the heights simply add up: 0 + 80 + 30 puts the lower edge at -110.
    ExpectNear(ChildRect(column, 2), Rect(0, -110, 200, 30));
    column->transform()->GetChild(0)->gameObject()->SetActive(false);
    ExpectNear(ChildRect(column, 1), Rect(0, -80, 200, 80));
}

TEST_F(LayoutTest, AGroupFittedToItsContentHoldsTheRowsShownAndNoMore) {
    auto* column = MakeGroup<VerticalLayoutGroup>({200, 500}, 3);
    column->childForceExpandHeight = false;
    column->fitToContent = true;
    column->padding = {0, 0, 10, 10};
    column->spacing = 5;
    for (int i = 0; i < 3; ++i)
        column->transform()
            ->GetChild(i)
            ->gameObject()
            ->AddComponent<LayoutElement>()
            ->preferredHeight = 40;
    const auto height = [&] {
        Canvas::ForceUpdateCanvases();
        return column->rectTransform()->rect().height;
    };
    EXPECT_NEAR(height(), 20 + 3 * 40 + 2 * 5, 1e-3f);
    const float top = column->rectTransform()->WorldRect().yMax();
    column->transform()->GetChild(0)->gameObject()->SetActive(false);
    EXPECT_NEAR(height(), 20 + 2 * 40 + 5, 1e-3f);
    // The top-left pivot stays put: the rect shrinks from the bottom.
    EXPECT_NEAR(column->rectTransform()->WorldRect().yMax(), top, 1e-3f);
    EXPECT_NEAR(column->rectTransform()->rect().width, 200, 1e-3f);
}

TEST_F(LayoutTest, GridFillsCellsFromTheStartCorner) {
    auto* grid = MakeGroup<GridLayoutGroup>({400, 400}, 3);
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->constraint = GridLayoutSettings::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    // Columns are 110 apart and rows 70, and three children fill two columns and two rows. The
    // axis tells which way filling goes first: from LowerLeft along Vertical, child 0 sits at the
    // bottom, child 1 above it, and child 2 starts the next column at the bottom.
    const struct {
        GridLayoutSettings::Corner corner;
        GridLayoutSettings::Axis axis;
        Vector2 topLeft[3];
    } rows[] = {
        {GridLayoutSettings::Corner::UpperLeft,
         GridLayoutSettings::Axis::Horizontal,
         {{0, 0}, {110, 0}, {0, -70}}},
        {GridLayoutSettings::Corner::UpperRight,
         GridLayoutSettings::Axis::Horizontal,
         {{110, 0}, {0, 0}, {110, -70}}},
        {GridLayoutSettings::Corner::LowerLeft,
         GridLayoutSettings::Axis::Vertical,
         {{0, -70}, {0, 0}, {110, -70}}},
    };
    for (const auto& row : rows) {
        grid->startCorner = row.corner;
        grid->startAxis = row.axis;
        for (int i = 0; i < 3; ++i) {
            const Rect cell = ChildRect(grid, i);
            // Since y points up, yMax is the top edge of the cell.
            EXPECT_EQ(Vector2(cell.xMin(), cell.yMax()), row.topLeft[i]) << i;
            EXPECT_EQ(cell.size(), Vector2(100, 50));
        }
    }
    // Three cells and two gaps need 320, while a fourth would need 430. The 80 left over is split,
    // so the block starts at 40 and the third cell lies two steps of 110 further on.
    grid->constraint = GridLayoutSettings::Constraint::Flexible;  // 3 fit across 400
    grid->startCorner = GridLayoutSettings::Corner::UpperLeft;
    grid->startAxis = GridLayoutSettings::Axis::Horizontal;
    grid->childAlignment = TextAnchor::UpperCenter;
    EXPECT_EQ(ChildRect(grid, 2).xMin(), 40 + 220);  // a 320-wide block, centred
}

TEST_F(LayoutTest, AspectRatioFitterModes) {
    RectTransform* parent = MakeRect("parent", canvas, {0, 0, 400, 200});
    RectTransform* rect = MakeRect("fitted", parent, {0, 0, 100, 100});
    auto* fitter = rect->gameObject()->AddComponent<AspectRatioFitter>();
    fitter->aspectRatio = 0.5f;
    const struct {
        AspectRatioFitter::AspectMode mode;
        Vector2 size;
    } rows[] = {
        {AspectRatioFitter::AspectMode::WidthControlsHeight, {100, 200}},
        {AspectRatioFitter::AspectMode::FitInParent, {100, 200}},
        {AspectRatioFitter::AspectMode::EnvelopeParent, {400, 800}},
    };
    for (const auto& row : rows) {
        fitter->aspectMode = row.mode;
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(rect->rect().size(), row.size);
    }
}

}  // namespace
}  // namespace engine::testing

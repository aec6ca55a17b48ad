/*
 * Drives ScrollRect, and the InfiniteList and PageScroller that sit on the same object, with
 * simulated drags. MakeScroll builds the view and its content; a test then sets the options it
 * needs, drags or sets a position, steps the world where something has to settle, and reads the
 * content's anchoredPosition. That position is the state the components share: the list picks its
 * items by it and the page scroller snaps it. With the content hung from its top-left corner, a
 * larger y shows content further down and a negative x shows pages further right.
 */
#include <gtest/gtest.h>

#include "engine/core/prefab.h"
#include "engine/ui/infinite_list.h"
#include "engine/ui/page_scroller.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class ScrollTest : public UiTest {
protected:
    /// A view at `area` with a content of `contentSize` anchored to its top-left.
    ScrollRect* MakeScroll(Rect area, Vector2 contentSize) {
        Image* view = MakeImage("view", MakeCanvas("canvas"), area);
        view->gameObject()->AddComponent<RectMask2D>();
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        RectTransform* content = MakeRect("content", view, {0, 0, contentSize.x, contentSize.y});
        // Anchor and pivot are both the top-left corner, so a position of zero puts the content's
        // top-left on the view's. The position is measured between the two, hence it is zeroed
        // after they are set.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition(Vector2::zero);
        scroll->content = content;
        return scroll;
    }
};

// The content is 1500 high in a view of 500, which leaves 1000 to scroll. The normalized position
// runs from 1 at the top to 0 at the bottom, so 150 scrolled reads 1 - 150 / 1000 = 0.85.
TEST_F(ScrollTest, DragMovesContentWithinBounds) {
    ScrollRect* scroll = MakeScroll({100, 100, 400, 500}, {400, 1500});
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Drag({300, 300}, {300, 500});  // the drag starts 50 px in, past the threshold
    EXPECT_EQ(scroll->content->anchoredPosition(), Vector2(0, 150));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.85f);
    Drag({300, 590}, {300, 110});  // pulled down past the top edge: clamped
    EXPECT_EQ(scroll->content->anchoredPosition(), Vector2(0, 0));
    // The pointer ends far above the view, whose top is at y 600, and the drag still counts to its
    // end.
    Drag({300, 110}, {300, 1900});  // pushed up past the bottom edge: clamped
    EXPECT_EQ(scroll->content->anchoredPosition(), Vector2(0, 1000));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(scroll->content->anchoredPosition(), Vector2(0, 500));
}

// Relies on the defaults for movement type and inertia, which the clamped test above overrides.
TEST_F(ScrollTest, ElasticSpringsBackAndInertiaCoasts) {
    ScrollRect* scroll = MakeScroll({100, 100, 400, 500}, {400, 1500});
    Drag({300, 500}, {300, 300});  // pulled down past the top edge
    const float pulled = scroll->content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    // Without resistance the 200 px drag, less the 50 px threshold, would have pulled the content
    // to -150.
    EXPECT_GT(pulled, -150);  // resisted
    world.StepSeconds(1);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 0, 0.5f);

    Drag({300, 200}, {300, 400});
    const float released = scroll->content->anchoredPosition().y;
    world.StepFrames(10);
    EXPECT_GT(scroll->content->anchoredPosition().y, released);
    EXPECT_GT(scroll->velocity.y, 0);
}

TEST_F(ScrollTest, InfiniteListRecyclesAPool) {
    ScrollRect* scroll = MakeScroll({100, 100, 400, 500}, {400, 0});
    scroll->horizontal = false;
    auto* list = scroll->gameObject()->AddComponent<InfiniteList>();
    // The prefab is a name with a function that builds one item under the parent it is given.
    list->itemPrefab = Prefab{"item", [](Transform* parent) {
                                  return GameObject::Create<RectTransform>("item", parent);
                              }};
    std::vector<int> bound;
    list->onItemBind.Add([&](GameObject* item, int index) {
        bound.push_back(index);
        // Renaming on each bind lets the test find an item's object by index, whichever pooled
        // object currently shows it.
        item->name = "item " + std::to_string(index);
    });
    list->SetItemCount(100);
    // An item is 100 high, as 100 of them make 10000. Five fill the view of 500 and a sixth covers
    // the one that is partly scrolled in.
    EXPECT_EQ(list->poolSize(), 6);
    EXPECT_EQ(bound, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(scroll->content->rect().height, 10000);

    bound.clear();
    list->ScrollTo(10);
    EXPECT_EQ(bound.size(), 6u);
    bound.clear();
    // At 1100 the window is items 11 to 16. Five of them are already bound, so only 16 may report,
    // on the object that item 10 gave up.
    scroll->content->SetAnchoredPosition({0, 1100});  // one item further
    world.StepFrame();
    EXPECT_EQ(bound, std::vector<int>{16});
    GameObject* sixteen = GameObject::Find("item 16");
    ASSERT_NE(sixteen, nullptr);
    // Item 16 spans 1600 to 1700 below the content's top, so its lower edge is at -1700.
    EXPECT_EQ(RectTransformOf(sixteen)->RectIn(*scroll->content), Rect(-200, -1700, 400, 100));

    bound.clear();
    list->SetItemCount(3);  // fewer items than the pool: the rest are hidden
    EXPECT_EQ(bound, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(GameObject::Find("item 16"), nullptr);
}

TEST_F(ScrollTest, PageScrollerSnapsToPages) {
    // The content starts with no width; the page scroller widens it to 3 pages of 1080 = 3240.
    ScrollRect* scroll = MakeScroll({0, 0, 1080, 600}, {0, 600});
    scroll->vertical = false;
    for (int i = 0; i < 3; ++i) MakeRect("page" + std::to_string(i), scroll->content.Get(), {});
    auto* pages = scroll->gameObject()->AddComponent<PageScroller>();
    std::vector<int> changes;
    pages->onPageChanged.Add([&](int page) { changes.push_back(page); });
    EXPECT_EQ(pages->pageCount(), 3);
    EXPECT_EQ(scroll->content->rect().width, 3240);

    // 700 px to the left is more than half of a 1080 page, so the release settles on the next
    // page, at -1080.
    Drag({900, 300}, {200, 300});
    world.StepSeconds(0.5f);
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_NEAR(scroll->content->anchoredPosition().x, -1080, 0.01f);

    // With false the jump isn't animated: the position is read without stepping a frame.
    pages->GoToPage(2, false);
    EXPECT_EQ(scroll->content->anchoredPosition().x, -2160);
    Drag({300, 300}, {600, 300}, 30);  // slow and short of half a page: back to page 2
    world.StepSeconds(0.5f);
    EXPECT_EQ(pages->currentPage(), 2);
    EXPECT_NEAR(scroll->content->anchoredPosition().x, -2160, 0.01f);
    // Snapping back to page 2 isn't a change, so it adds no entry.
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}

TEST_F(ScrollTest, AListHandsSidewaysDragsToThePagesAroundIt) {
    ScrollRect* pages = MakeScroll({0, 0, 1080, 600}, {0, 600});
    pages->vertical = false;
    RectTransform* first = MakeRect("page0", pages->content.Get(), {});
    MakeRect("page1", pages->content.Get(), {});
    auto* snap = pages->gameObject()->AddComponent<PageScroller>();
    Image* view = MakeImage("list", first, {100, 100, 800, 400});
    auto* list = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* rows = MakeRect("rows", view, {0, 0, 800, 2000});
    rows->SetAnchors({0, 1}, {0, 1});
    rows->SetPivot({0, 1});
    rows->SetAnchoredPosition(Vector2::zero);
    list->content = rows;
    list->horizontal = false;
    list->movementType = ScrollRect::MovementType::Clamped;

    // 600 px is over half a page and would turn it if the drag reached the pages.
    Drag({850, 300}, {250, 300}, 30);  // a list that keeps its drags: the pages stay
    world.StepSeconds(0.5f);
    EXPECT_EQ(snap->currentPage(), 0);
    list->passCrossAxisDrags = true;
    Drag({500, 200}, {500, 400});  // along the list: it scrolls, the pages stay
    // The wait lets the list coast to rest. The position read next is compared exactly after the
    // sideways drag, so a list still moving would fail there.
    world.StepSeconds(1.f);
    const Vector2 scrolled = rows->anchoredPosition();
    EXPECT_GT(scrolled.y, 100);
    EXPECT_EQ(pages->content->anchoredPosition().x, 0);
    // 600 px across against 20 up: the larger part decides who gets the whole drag, and the list
    // doesn't take even the 20.
    Drag({850, 300}, {250, 320}, 30);  // mostly across: the pages move on, the list stays
    world.StepSeconds(0.5f);
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_EQ(rows->anchoredPosition(), scrolled);
}

}  // namespace
}  // namespace engine::testing

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/core/objects.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycast.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_registry.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class HitTest : public UiTest {
protected:
    // Refreshes first, because objects may have been created, moved or toggled since the last
    // query. A miss becomes an empty string, so it can be listed in the tables like any other
    // result.
    std::string TopAt(Vector2 point) {
        Canvas::ForceUpdateCanvases();
        const Graphic* hit =
            RaycastTopmostGraphic(world.engine().Service<UiRegistry>().graphics(), point);
        return hit ? hit->gameObject()->name : "";
    }
    struct Row {
        Vector2 point;
        const char* expected;
    };
    void ExpectTopmost(std::initializer_list<Row> rows) {
        for (const Row& row : rows)
            EXPECT_EQ(TopAt(row.point), row.expected) << row.point.x << "," << row.point.y;
    }
};

TEST_F(HitTest, TopmostTargetUnderOverlapAndSorting) {
    Canvas* low = MakeCanvas("low", 0);
    Canvas* high = MakeCanvas("high", 5);
    Image* back = MakeImage("back", low, {0, 0, 500, 500});
    MakeImage("backChild", back, {0, 0, 100, 100});
    MakeImage("front", low, {100, 100, 300, 300});
    MakeImage("top", high, {400, 400, 200, 200});
    MakeImage("under", low, {600, 600, 200, 200});
    // Covers "under" exactly and is drawn later, but it is no raycast target, so the point (650,
    // 650) still finds "under".
    MakeImage("decal", low, {600, 600, 200, 200})->raycastTarget = false;
    MakeImage("behindGroup", low, {0, 1000, 300, 300});
    RectTransform* group = MakeRect("group", low, {0, 1000, 300, 300});
    // The group switches off hits for its children, so "inGroup" is passed over and the image
    // behind it is found.
    group->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeImage("inGroup", group, {0, 0, 300, 300});
    MakeImage("visible", low, {800, 200, 100, 100});
    // This image and the next cover "visible"; one has an inactive object and the other a disabled
    // component, and neither may be hit.
    MakeImage("hidden", low, {800, 200, 100, 100})->gameObject()->SetActive(false);
    MakeImage("disabled", low, {800, 200, 100, 100})->SetEnabled(false);
    auto* popup = MakeRect("popupCanvas", back, {420, 420, 20, 20});
    auto* nested = popup->gameObject()->AddComponent<Canvas>();
    // With the override its order 10 counts against the other canvases and beats the 5 of "high",
    // although its parent sits in "low". At (430, 430) it therefore wins over "top".
    nested->overrideSorting = true;
    nested->sortingOrder = 10;
    MakeImage("popup", popup, {0, 0, 20, 20});
    auto* shared = MakeRect("sharedCanvas", back, {410, 460, 20, 20});
    shared->gameObject()->AddComponent<Canvas>()->sortingOrder = 50;  // no override: low's order
    MakeImage("shared", shared, {0, 0, 20, 20});

    // The last two rows pin down the edge: an image from 0 to 500 is hit at x = 499.9 but not at
    // 500, so neighbours that touch never share a point.
    ExpectTopmost({
        {{50, 50}, "backChild"},
        {{150, 150}, "front"},
        {{450, 450}, "top"},
        {{430, 430}, "popup"},
        {{415, 465}, "top"},
        {{650, 650}, "under"},
        {{50, 1050}, "behindGroup"},
        {{850, 250}, "visible"},
        {{1000, 1800}, ""},
        {{499.9f, 10}, "back"},
        {{500, 10}, ""},
    });
}

TEST_F(HitTest, DeeperObjectsAndLaterSiblingsWinWhateverTheRegistrationOrder) {
    Canvas* canvas = MakeCanvas("canvas");
    RectTransform* late = MakeRect("late", canvas, {0, 0, 400, 400});
    MakeImage("lateChild", late, {0, 0, 100, 100});
    late->gameObject()->AddComponent<Image>();  // the parent's graphic registers after its child's
    Image* toggled = MakeImage("toggled", canvas, {500, 0, 400, 400});
    MakeImage("toggledChild", toggled, {0, 0, 100, 100});
    // Turning the parent off and on can register it again after its child. The child must still
    // win at (550, 50), because depth in the hierarchy decides.
    toggled->SetEnabled(false);
    toggled->SetEnabled(true);
    Image* first = MakeImage("first", canvas, {0, 500, 400, 400});
    MakeImage("second", canvas, {0, 500, 400, 400});
    // Both images cover the same area and "second" was made later, so only this move puts "first"
    // on top.
    first->transform()->SetAsLastSibling();
    RectTransform* deep = MakeRect("deep", canvas, {500, 500, 400, 400});
    // The rects "deep" and "mid" carry no graphic, so outside the leaf, at (700, 700), the hit
    // goes to "cousin".
    Image* leaf = MakeImage("leaf", MakeRect("mid", deep, {0, 0, 100, 100}), {0, 0, 100, 100});
    Image* cousin = MakeImage("cousin", canvas, {500, 500, 400, 400});
    cousin->transform()->SetAsFirstSibling();  // under the whole "deep" branch
    leaf->SetEnabled(false);
    leaf->SetEnabled(true);

    ExpectTopmost({
        {{50, 50}, "lateChild"},
        {{200, 200}, "late"},
        {{550, 50}, "toggledChild"},
        {{700, 200}, "toggled"},
        {{50, 550}, "first"},
        {{550, 550}, "leaf"},
        {{700, 700}, "cousin"},
    });
}

TEST_F(HitTest, PointerOverUiOnlyWhereATargetIs) {
    MakeImage("panel", MakeCanvas("canvas"), {0, 0, 200, 200});
    script.Press({100, 100});
    world.StepFrame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    // The press is still held when the pointer leaves the panel, so the answer follows the current
    // position and not the pressed object.
    script.Move({700, 700});
    world.StepFrame();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(HitTest, MasksAndGroupsAddedRemovedOrMovedAfterALookCountAtTheNext) {
    Canvas* canvas = MakeCanvas("canvas");
    MakeImage("back", canvas, {0, 0, 400, 400});
    RectTransform* holder = MakeRect("holder", canvas, {0, 0, 400, 400});
    MakeImage("image", holder, {0, 0, 400, 400});
    const Vector2 outsideMask{300, 300};
    ExpectTopmost({{outsideMask, "image"}});
    RectTransform* viewport = MakeRect("viewport", canvas, {0, 0, 100, 100});
    auto* mask = viewport->gameObject()->AddComponent<RectMask2D>();
    holder->SetParent(viewport, false);
    ExpectTopmost({{outsideMask, "back"}, {{50, 50}, "image"}});
    mask->SetEnabled(false);
    ExpectTopmost({{outsideMask, "image"}});
    mask->SetEnabled(true);
    Destroy(mask);
    world.StepFrames(1);
    ExpectTopmost({{outsideMask, "image"}});
    auto* group = holder->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    ExpectTopmost({{outsideMask, "back"}});
    // A group that ignores its parents lets its own setting stand.
    RectTransform* inner = MakeRect("inner", holder, {0, 0, 400, 400});
    inner->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    MakeImage("innerImage", inner, {0, 0, 400, 400});
    ExpectTopmost({{outsideMask, "innerImage"}});
}

}  // namespace
}  // namespace engine::testing

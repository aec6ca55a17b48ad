/*
 * Checks how a RectTransform turns anchors, offsets, pivot and parent into a world rectangle, and
 * how a canvas takes its scale from a CanvasScaler. The first two tests move rects about under a
 * canvas of scale 1; the last two work on the canvases themselves at a 540 x 1200 screen. Many
 * reads follow a setter directly, so the expected values also show that no stale rectangle is
 * returned. A Rect is given by its lower-left corner and its size, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "engine/core/objects.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, RectFollowsAnchorsPivotAndParent) {
    Canvas* canvas = MakeCanvas("canvas");
    RectTransform* parent = MakeRect("parent", canvas, {100, 100, 400, 200});
    auto* child = RectTransformOf(GameObject::Create<RectTransform>("child", parent));
    // Anchored to opposite corners, the child's size is the parent's plus offsetMax minus
    // offsetMin: 400 - 20 - 10 = 370 wide and 200 - 20 - 10 = 170 high.
    child->SetAnchors({0, 0}, {1, 1});  // stretch with 10 / 20 insets
    child->SetOffsetMin({10, 10});
    child->SetOffsetMax({-20, -20});
    EXPECT_EQ(child->rect().size(), Vector2(370, 170));
    EXPECT_EQ(child->WorldRect(), Rect(110, 110, 370, 170));

    parent->SetSizeDelta({600, 300});  // the child follows its parent's size on the next read
    EXPECT_EQ(child->WorldRect(), Rect(110, 110, 570, 270));

    // Both anchors now meet at the parent's middle, (100 + 600 / 2, 100 + 300 / 2) = (400, 250).
    // The pivot is the child's lower right corner, so the rect reaches 50 to the left of that
    // point and 40 up.
    child->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    child->SetPivot({1, 0});
    child->SetSizeDelta({50, 40});
    child->SetAnchoredPosition({0, 0});
    EXPECT_EQ(child->rect(), Rect(-50, 0, 50, 40));
    EXPECT_EQ(child->WorldRect(), Rect(350, 250, 50, 40));
    // The width grows about the pivot: the right edge stays at x 400 and the left one moves to 400
    // - 80 = 320.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 80);
    EXPECT_EQ(child->WorldRect(), Rect(320, 250, 80, 40));
    // The inset counts down from the parent's top at y 400, so the lower edge lands at 400 - 10 -
    // 30 = 360. The horizontal placement is untouched.
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
    EXPECT_EQ(child->WorldRect(), Rect(320, 360, 80, 30));
}

TEST_F(RectTransformTest, MovedUnderAnotherParentInPlaceARectStaysWhereItIs) {
    Canvas* canvas = MakeCanvas("canvas");
    RectTransform* from = MakeRect("from", canvas, {100, 600, 400, 300});
    RectTransform* to = MakeRect("to", canvas, {500, 50, 300, 200});
    to->SetLocalScale({2.f, 2.f, 1.f});
    auto* child = RectTransformOf(GameObject::Create<RectTransform>("child", from));
    child->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    child->SetSizeDelta({80, 40});
    child->SetAnchoredPosition({30, -70});
    const Rect before = child->WorldRect();
    // A scaled sibling rect, the canvas's root and the first parent again: each holds the child's
    // middle where it was.
    for (Transform* parent :
         {static_cast<Transform*>(to), canvas->transform(), static_cast<Transform*>(from)}) {
        // Inside the loop only the middle is compared, as one of the parents is scaled by 2.
        // Position and width are compared after the loop, which is why the first parent has to
        // come last.
        child->SetParentInPlace(parent);
        EXPECT_EQ(child->transform()->parent(), parent);
        const Rect after = child->WorldRect();
        EXPECT_NEAR(after.center().x, before.center().x, 0.01f) << parent->name();
        EXPECT_NEAR(after.center().y, before.center().y, 0.01f) << parent->name();
    }
    const Rect back = child->WorldRect();
    EXPECT_NEAR(back.x, before.x, 0.01f);
    EXPECT_NEAR(back.y, before.y, 0.01f);
    EXPECT_NEAR(back.width, before.width, 0.01f);
}

TEST_F(RectTransformTest, CanvasScalerMapsReferenceUnitsToPixels) {
    Screen::SetResolution(540, 1200);
    Canvas* canvas = MakeCanvas("canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    const struct {
        float match;
        float scale;
    } rows[] = {{0.f, 0.5f}, {1.f, 0.625f}};
    for (const auto& row : rows) {
        // Match 0 goes by width and match 1 by height: 540 / 1080 = 0.5 and 1200 / 1920 = 0.625.
        // The canvas's own rect is the screen divided by that scale, 1080 x 2400 or 864 x 1920
        // units, while its world rect remains the screen in pixels.
        scaler->matchWidthOrHeight = row.match;
        Canvas::ForceUpdateCanvases();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), row.scale);
        EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(540, 1200) / row.scale);
        EXPECT_EQ(canvas->rectTransform()->WorldRect(), Rect(0, 0, 540, 1200));
    }
    // The last row left the scale at 0.625, so 100 units become 62.5 pixels and 200 become 125.
    RectTransform* corner = MakeRect("corner", canvas, {100, 100, 200, 200});
    EXPECT_EQ(corner->WorldRect(), Rect(62.5f, 62.5f, 125, 125));
    // The resolution is set through a static call rather than on the canvas, so it is put back for
    // whatever runs next.
    Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

TEST_F(RectTransformTest, ACanvasFollowsItsScalerAndParentCanvasAsTheyComeAndGo) {
    Screen::SetResolution(540, 1200);
    Canvas* outer = MakeCanvas("outer");
    Canvas* inner = MakeCanvas("inner");
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(inner->scaleFactor(), 1.f);
    // Each step changes what the last look found.
    auto* scaler = inner->gameObject()->AddComponent<CanvasScaler>();
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(inner->scaleFactor(), 0.5f);
    EXPECT_EQ(inner->rectTransform()->rect().size(), Vector2(1080, 2400));
    // No ForceUpdateCanvases follows either change of parent: the root canvas and the scale have
    // to be right on the next read.
    inner->transform()->SetParent(outer->transform());
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), outer);
    EXPECT_FLOAT_EQ(inner->scaleFactor(), 1.f);  // the root's scaler counts, and outer has none
    inner->transform()->SetParent(nullptr);
    EXPECT_TRUE(inner->isRootCanvas());
    EXPECT_FLOAT_EQ(inner->scaleFactor(), 0.5f);
    Destroy(scaler);
    world.StepFrames(1);  // gone at the frame's end, after that frame's fitting
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(inner->scaleFactor(), 1.f);
    EXPECT_EQ(inner->rectTransform()->rect().size(), Vector2(540, 1200));
    // A canvas added on an ancestor's object makes the one below it nested.
    GameObject* holder = GameObject::Create<RectTransform>("holder");
    Canvas* nested = MakeCanvas("nested");
    nested->transform()->SetParent(holder->transform());
    // Asked before the ancestor gets its canvas, so the answer below has to change from the canvas
    // itself to the added one.
    EXPECT_TRUE(nested->isRootCanvas());
    Canvas* added = holder->AddComponent<Canvas>();
    EXPECT_EQ(nested->rootCanvas(), added);
    Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
}  // namespace engine::testing

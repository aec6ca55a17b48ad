// The bars over fighters and castles: their labels stand in the strip above the fill, clear of it.
#include "scenes/health_bar_prefab.h"

#include <gtest/gtest.h>

#include "arena/actors/health_bar_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/gradient.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/test_world.h"

namespace scenes {
namespace {

using namespace engine;

TEST(HealthBarTest, LabelsAboveTheBarStayClearOfItAndInsideTheCanvas) {
    engine::testing::TestWorld world;
    GameObject* owner = GameObject::Create("Owner");
    game::HealthBarBehaviour* bar = HealthBarPrefab::MakeBar("Bar", owner->transform(), Gradient());
    const struct {
        float x, width;
    } labels[] = {{0.f, 400.f}, {-30.f, 60.f}, {30.f, 60.f}};  // a name; "LV" and the level
    // The canvas has to stay the bar's first child, because this index is the only way the test
    // finds it.
    auto* canvas = static_cast<RectTransform*>(bar->transform()->GetChild(0));
    Canvas::ForceUpdateCanvases();
    // The outline and the label are both measured in the canvas's own space, so their y values
    // compare directly.
    const Rect frame = bar->outline->RectIn(*canvas);
    for (const auto& label : labels) {
        Text* text =
            HealthBarPrefab::TopLabel(*bar, "Label", "Name", label.x, label.width, Color::white);
        // The label was made after the first update, so the canvases are updated again before its
        // rectangle is read.
        Canvas::ForceUpdateCanvases();
        const Rect rect = text->rectTransform()->RectIn(*canvas);
        // With y pointing up, the label's lower edge must reach the outline's upper edge. Touching
        // passes, and 1e-3 absorbs float rounding.
        EXPECT_GE(rect.yMin(), frame.yMax() - 1e-3f) << label.x;
        EXPECT_LE(rect.yMax(), canvas->rect().yMax() + 1e-3f) << label.x;
        EXPECT_GE(text->fontSize, 50.f) << "readable from the game camera";
    }
}

}  // namespace
}  // namespace scenes

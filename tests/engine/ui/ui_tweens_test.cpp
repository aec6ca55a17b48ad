/*
 * Checks that the UI tween shortcuts reach their targets and that a tween ends along with the
 * object it animates.
 */
#include <gtest/gtest.h>

#include "engine/core/objects.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using UiTweensTest = UiTest;

TEST_F(UiTweensTest, ShortcutsReachTheirEndValues) {
    Image* image = MakeImage("image", MakeCanvas("canvas"), {0, 0, 100, 100});
    RectTransform* rect = image->rectTransform();
    auto* group = image->gameObject()->AddComponent<CanvasGroup>();
    UiTweens::AnchorPosX(rect, 300, 0.5f);
    UiTweens::SizeDelta(rect, {50, 20}, 0.5f);
    UiTweens::Fade(image, 0.25f, 0.5f);
    UiTweens::FillAmount(image, 0.5f, 0.5f);
    UiTweens::Fade(group, 0.f, 0.5f);
    // A little longer than the 0.5 s tweens, so all of them have finished.
    world.StepSeconds(0.6f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(300, 0));
    EXPECT_EQ(rect->sizeDelta(), Vector2(50, 20));
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
}

TEST_F(UiTweensTest, TweensDieWithTheirObject) {
    Image* image = MakeImage("image", MakeCanvas("canvas"), {0, 0, 100, 100});
    UiTweens::Color(image, Color::red, 1.f);
    EXPECT_TRUE(Tweens::IsTweening(image));
    Destroy(image->gameObject());
    // The wait outlasts the one-second tween, and the log has to stay empty throughout.
    world.StepSeconds(1.2f);
    EXPECT_TRUE(world.log().Lines().empty());
    // The cast picks the Graphic overload, as a bare nullptr would fit the CanvasGroup one too.
    // This comes last because it logs an error on purpose.
    EXPECT_FALSE(UiTweens::Fade(static_cast<Graphic*>(nullptr), 0.f, 1.f).IsActive());
    EXPECT_TRUE(world.log().ContainsError("UiTweens::Fade"));
}

}  // namespace
}  // namespace engine::testing

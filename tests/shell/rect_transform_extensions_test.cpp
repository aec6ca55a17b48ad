/*
 * Checks that the top and bottom setters of a fully stretched rect each replace one y offset,
 * negated for the top, and keep both x offsets.
 */
#include "shell/rect_transform_extensions.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace game {
namespace {

using RectTransformExtensionsTest = engine::testing::UiTest;

TEST_F(RectTransformExtensionsTest, EdgesMoveInwardsAndLeaveTheOtherComponentAlone) {
    RectTransform* rect = MakeRect("panel", MakeCanvas("canvas"), {0, 0, 100, 100});
    rect->SetAnchors(Vector2::zero, Vector2::one);
    rect->SetOffsetMin({10.f, 20.f});
    rect->SetOffsetMax({-30.f, -40.f});

    // A top inset of 1920 is stored as offsetMax.y = -1920.
    RectTransformExtensions::SetTop(*rect, 1920.f);
    RectTransformExtensions::SetBottom(*rect, -1920.f);
    EXPECT_EQ(rect->offsetMax(), Vector2(-30.f, -1920.f));
    EXPECT_EQ(rect->offsetMin(), Vector2(10.f, -1920.f));
}

}  // namespace
}  // namespace game

// The shop's toast from its scene template: pops up, settles, rises while it fades, then goes.
#include "common/shop_notification.h"

#include <gtest/gtest.h>

#include "common/notification_toast.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "scenes/shop_view.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using namespace engine;

TEST(ShopNotificationTest, ATimelineOfTheToastFromItsTemplate) {
    engine::testing::TestWorld world;
    GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* toast = NotificationToast::Play(scenes::ShopView::NotificationPrefab(),
                                                canvas->transform(), "No video");
    ASSERT_NE(toast, nullptr);
    // The Ref turns false once the toast is destroyed, which the raw pointer could not show; the
    // last checks rely on it.
    Ref<GameObject> held(toast);
    auto* notification = toast->GetComponent<ShopNotification>();
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->NotificationText->text(), "No video");
    Transform* body = notification->NotificationBackgroundImage->transform();
    // Both targets are read once, before any frame is stepped, so every later height is measured
    // against the same two values.
    const Vector3 a = notification->NotificationTargetA->position();
    const Vector3 b = notification->NotificationTargetB->position();
    ASSERT_GT(b.y, a.y);
    // No time has passed yet, so this is the state Play itself leaves: scaled to nothing and
    // sitting on target A.
    EXPECT_EQ(body->localScale(), Vector3::zero);
    EXPECT_EQ(body->position(), a);

    world.StepSeconds(0.51f);  // grown and moved
    EXPECT_NEAR(body->localScale().x, 1.f, 1e-3f);
    EXPECT_NEAR(body->position().y, b.y, 1e-2f);
    // 0.51 + 0.45 puts the clock at about 0.96 s.
    world.StepSeconds(0.45f);  // still waiting, opaque
    EXPECT_NEAR(body->position().y, b.y, 1e-2f);
    EXPECT_NEAR(notification->NotificationText->color.a, 1.f, 1e-3f);

    // About 1.56 s in; the body must be more than 50 units above target B.
    world.StepSeconds(0.6f);  // half way up, half faded
    EXPECT_GT(body->position().y, b.y + 50.f);
    // The casts give the list one element type, since a braced list of differing pointer types
    // would not deduce.
    for (const Graphic* part :
         {static_cast<const Graphic*>(notification->NotificationText.Get()),
          static_cast<const Graphic*>(notification->AttentionText.Get()),
          static_cast<const Graphic*>(notification->NotificationBackgroundImage.Get())}) {
        EXPECT_GT(part->color.a, 0.f);
        EXPECT_LT(part->color.a,
                  part == notification->NotificationBackgroundImage.Get() ? 0.7f : 0.9f);
    }
    world.StepSeconds(0.35f);  // 1.91 s: still rising
    EXPECT_TRUE(held);
    // About 2.06 s in, so the toast has to go between 1.91 s and here; body and notification must
    // not be read after that.
    world.StepSeconds(0.15f);
    EXPECT_FALSE(held);
}

}  // namespace
}  // namespace game

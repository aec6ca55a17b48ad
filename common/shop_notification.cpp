/*
 * Runs the toast as a chain of tweens: Play starts the pop and slide together, the slide's
 * completion calls RiseAndFade, and the end of the rise destroys the object. The stages take 0.5 +
 * 0.5 + 1 = 2 seconds.
 */
#include "common/shop_notification.h"

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"

namespace game {

using engine::Ease;
using engine::TransformTweens;
using engine::UiTweens;

void ShopNotification::Play(const std::string& _text) {
    if (NotificationText) NotificationText->SetText(_text);
    transform()->SetLocalPosition(engine::Vector3::zero);
    if (!NotificationBackgroundImage) return;
    engine::Transform* body = NotificationBackgroundImage->transform();
    // Called only for the layout refresh; the returned position is dropped.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(body)) PlaceOf(*rect);
    if (NotificationTargetA) body->SetPosition(PlaceOf(*NotificationTargetA));
    body->SetLocalScale(engine::Vector3::zero);
    TransformTweens::Scale(body, 1.f, kInSeconds).SetEase(Ease::OutExpo);
    // Without a second target the toast pops where it stands.
    const engine::Vector3 end =
        NotificationTargetB ? PlaceOf(*NotificationTargetB) : body->position();
    // The Ref empties if the toast is destroyed mid-slide, so the callback then does nothing.
    engine::Ref<ShopNotification> self(this);
    TransformTweens::Move(body, end, kInSeconds).SetEase(Ease::OutExpo).OnComplete([self] {
        if (self) self->RiseAndFade();
    });
}

engine::Vector3 ShopNotification::PlaceOf(const engine::RectTransform& rect) {
    rect.layoutVersion();
    return rect.position();
}

void ShopNotification::RiseAndFade() {
    engine::Transform* body = NotificationBackgroundImage->transform();
    engine::Ref<engine::GameObject> toast(gameObject());
    // The end height is absolute, read once the slide is over: from y 300 it rises to 500.
    TransformTweens::MoveY(body, body->position().y + kRise, kRiseSeconds)
        .SetDelay(kWaitSeconds)
        .SetEase(Ease::OutSine)
        .OnComplete([toast] {
            if (toast) engine::Destroy(toast.Get());
        });
    // Same delay and duration as the rise, so the fade is finishing as the object is removed.
    for (engine::Graphic* part : {static_cast<engine::Graphic*>(NotificationBackgroundImage.Get()),
                                  static_cast<engine::Graphic*>(NotificationText.Get()),
                                  static_cast<engine::Graphic*>(AttentionText.Get())})
        if (part) UiTweens::Fade(part, 0.f, kRiseSeconds).SetDelay(kWaitSeconds);
}

}  // namespace game

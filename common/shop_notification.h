// ShopNotification: the toast of the shop's toast template. It pops up at `NotificationTargetA`,
// slides to `NotificationTargetB`, waits, then rises and fades, and removes its object.
#pragma once

#include <string>

#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

class ShopNotification : public engine::MonoBehaviour {
public:
    static constexpr float kInSeconds = 0.5f;
    static constexpr float kWaitSeconds = 0.5f;
    static constexpr float kRiseSeconds = 1.f;
    static constexpr float kRise = 200.f;

    engine::Ref<engine::Image> NotificationBackgroundImage;
    engine::Ref<engine::Text> NotificationText;
    engine::Ref<engine::Text> AttentionText;
    engine::Ref<engine::RectTransform> NotificationTargetA;
    engine::Ref<engine::RectTransform> NotificationTargetB;

    void Play(const std::string& _text);

private:
    /// Where a rectangle stands now, its layout brought up to date first.
    static engine::Vector3 PlaceOf(const engine::RectTransform& rect);
    void RiseAndFade();
};

}  // namespace game

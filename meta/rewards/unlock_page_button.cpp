/*
 * Ties a button's click listener and scale animation to its enabled state, and leaves style, delay
 * and action to virtual hooks. Enabling subscribes and starts the pop-in; disabling unsubscribes
 * and kills the tweens, so reopening a page does not stack listeners or animations.
 */
#include "meta/rewards/unlock_page_button.h"

#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "meta/shop/m_shop.h"
#include "shell/audio_groups.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseLegSeconds = 0.75f;

}  // namespace

void UnlockPageButton::OnEnable() {
    SetInteractable(true);
    if (CurrentButton) CurrentButton->onClick.Add(this, &UnlockPageButton::Click);
    StartPopIn();
}

void UnlockPageButton::OnDisable() {
    if (CurrentButton) CurrentButton->onClick.Remove(this, &UnlockPageButton::Click);
    Tweens::Kill(transform());
}

void UnlockPageButton::StartPopIn() {
    // Also ends an endless pulse from before, which would fight the new pop-in over the scale.
    Tweens::Kill(transform());
    transform()->SetLocalScale({0, 0, 0});
    Transform* self = transform();
    if (Style() == PopIn::Plain) {
        TransformTweens::Scale(self, 1.f, kPopSeconds).SetDelay(Delay());
        return;
    }
    TransformTweens::Scale(self, kPulseScale, kPopSeconds)
        .SetEase(Ease::OutExpo)
        .SetDelay(Delay())
        .OnComplete([self = Ref<Transform>(self)] {
            if (!self) return;
            // Fixes the exact starting scale, so the endless yoyo swings between 1.2 and 1.
            self->SetLocalScale({kPulseScale, kPulseScale, kPulseScale});
            TransformTweens::Scale(self.Get(), 1.f, kPulseLegSeconds).SetLoops(-1, LoopType::Yoyo);
        });
}

void UnlockPageButton::Click() {
    if (AudioGroups* audio = AudioGroups::singleton.Get()) audio->PlayButton(kClickVolume);
    OnClick();
}

void UnlockPageButton::SetInteractable(bool value) {
    if (CurrentButton) CurrentButton->SetInteractable(value);
}

// Null when there is no shop or the shop has no page set, so callers must test it.
UnlockSystem* UnlockPageButton::Page() {
    M_Shop* shop = M_Shop::I();
    return shop != nullptr ? shop->UnlockSystem.Get() : nullptr;
}

}  // namespace game

/*
 * Drives a button's feedback and events: entering shrinks the animation object, while leaving or
 * clicking restores it, and a click also plays a sound and a haptic before raising OnClickEvent.
 * _isPressed records that the shrink is in effect. Separately, an optional endless pulse runs on
 * the button's own transform, started by a coroutine and ended by KillPulse.
 */
#include "shell/button_base.h"

#include <exception>

#include "engine/audio/haptics.h"
#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "shell/audio_manager.h"

namespace game {
namespace {

constexpr const char* kPulseRoutine = "PulseRoutine";
constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.2f;
constexpr float kPulseCycleSeconds = 2.f;
constexpr int kDefaultPulseRatio = 10;

}  // namespace

void ButtonBase::Awake() {
    // Press animations go to 0.9 and back to exactly 1, whatever scale the object was laid out
    // with.
    _firstScale = 1.f;
    if (isPulse) StartPulse(0.f, kDefaultPulseRatio);
}

void ButtonBase::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (!Enable) return;
    if (_isPressed) {
        // Clearing the flag here makes a later pointer exit return early instead of starting a
        // second restoring tween.
        _isPressed = false;
        ScaleAnimationObject(_firstScale);
    }
    PlayClickSound();
    Haptics::Play(HapticType::SoftImpact);
    OnClickEvent.Invoke();
}

void ButtonBase::OnPointerEnter(const PointerEventData& /*eventData*/) {
    if (!Enable) return;
    _isPressed = true;
    ScaleAnimationObject(_firstScale * kPressedScale);
}

void ButtonBase::OnPointerExit(const PointerEventData& /*eventData*/) {
    // Enable is not consulted, so a button disabled while shrunk still returns to full size.
    if (!_isPressed) return;
    _isPressed = false;
    ScaleAnimationObject(_firstScale);
}

void ButtonBase::OnPointerDown(const PointerEventData& /*eventData*/) {
    OnFingerDownEvent.Invoke();
}

void ButtonBase::StartPulse(float delay, int ratio) {
    if (ratio == 0) {
        Debug::LogError("ButtonBase::StartPulse on " + name() +
                        ": ratio 0 would punch to an infinite scale; pass a ratio such as 10");
        return;
    }
    // Ends an earlier pulse first, so two never run on the same transform.
    KillPulse(false);
    StartCoroutine(kPulseRoutine, PulseRoutine(delay, ratio));
}

void ButtonBase::KillPulse(bool resetToScaleOne) {
    StopCoroutine(kPulseRoutine);
    // Stopping the routine only cancels a pulse still in its delay; once that is over, the looping
    // tween has to be killed itself.
    _pulseTween.Kill();
    if (resetToScaleOne) transform()->SetLocalScale(Vector3::one);
}

Routine ButtonBase::PulseRoutine(float delay, int ratio) {
    co_await WaitForSeconds(delay);
    Transform* own = transform();
    // The punch is relative to the current scale: at scale 1 a ratio of 10 gives 0.1, and a larger
    // ratio gives a weaker pulse.
    const Vector3 punch = own->localScale() / static_cast<float>(ratio);
    _pulseTween = TransformTweens::PunchScale(own, punch, kPulseCycleSeconds, 1, 0.f)
                      .SetLoops(-1)
                      .SetUpdate(true);
}

// The running press tween gives way, so a quick press and release never fight over the scale.
void ButtonBase::ScaleAnimationObject(float scale) {
    _tween.Kill();
    if (Transform* target = AnimationObject.Get())
        _tween = TransformTweens::Scale(target, scale, kPressSeconds).SetUpdate(true);
}

// A click never fails because of its sound: a missing or failing audio manager is passed over.
void ButtonBase::PlayClickSound() const {
    try {
        if (AudioManager* audio = AudioManager::Singleton.Get())
            audio->Play(AudioType, false, 0.f, 1.f);
    } catch (const std::exception&) {
    }
}

}  // namespace game

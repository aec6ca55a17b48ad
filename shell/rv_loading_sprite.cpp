/*
 * Drives a rewarded-video button's image through delayed checks. Enabling leads to
 * `PrepareCheckRV`, which records the button's own look and schedules `DoCheckRV`; that either
 * restores the button or starts the wheel and subscribes for the loaded notice, which arrives in
 * `OnRVReady`. `_currentTween` holds first the pending check and then the spin, so killing it
 * cancels whichever is current.
 */
#include "shell/rv_loading_sprite.h"

#include "ads/qv_ad_inner_core.h"
#include "ads/util.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "shell/kestrane.h"

namespace game {

void RVLoadingSprite::Awake() {
    Ref<RVLoadingSprite> self(this);
    // The call fires after `Awake` has returned, so `RVButton` has had its fallback lookup by
    // then. The `Ref` is tested because the component may be gone when the delay ends.
    Tweens::DelayedCall(
        0.2f,
        [self] {
            if (self && self->RVButton)
                Debug::LogError("trackEvent: RVButton   " + self->RVButton->gameObject()->name +
                                " Button");
        },
        false)
        .SetLink(gameObject());
    if (!RVButton) RVButton = GetComponent<Button>();
    if (!DefaultImage) DefaultImage = GetComponent<Image>();
}

void RVLoadingSprite::OnEnable() {
    LoadingSprite = kLoadingSprite;
    Ref<RVLoadingSprite> self(this);
    Tweens::DelayedCall(
        0.2f,
        [self] {
            if (self) self->PrepareCheckRV(false);
        },
        false)
        .SetLink(gameObject());
}

void RVLoadingSprite::PrepareCheckRV(bool /*click*/) {
    if (_currentTween.IsActive()) _currentTween.Kill();
    if (DefaultImage) {
        // Recorded once only: a later pass may find the wheel still in the image, for instance
        // after a disable in mid-spin, and would otherwise store it as the default look.
        if (!_hasDefault) {
            _defaultSprite = DefaultImage->sprite;
            _defaultColor = DefaultImage->color;
            _hasDefault = true;
        }
        DefaultImage->transform()->SetLocalEulerAngles({0.f, 0.f, 0.f});
    }
    Ref<RVLoadingSprite> self(this);
    _currentTween = Tweens::DelayedCall(0.1f, [self] {
                        if (self) self->DoCheckRV();
                    }).SetLink(gameObject());
}

void RVLoadingSprite::DoCheckRV() {
    const bool loaded = QVAdInnerCore::RewardLoaded;
    if (Report) Util::reportRewardEvent(EventName, loaded);
    if (loaded) {
        OnRVReady1(true);
        return;
    }
    if (QVAdInnerCore::RewardLoadedResult) {
        if (QVAdInnerCore* core = QVAdInnerCore::Instance()) core->loadRewardedVideo();
        // The flag is static, so clearing it stops later checks, from this spinner or another,
        // from requesting a load again until it is set anew.
        QVAdInnerCore::RewardLoadedResult = false;
    }
    if (DefaultImage) {
        DefaultImage->sprite = LoadingSprite;
        DefaultImage->color = Color::white;
        // Each loop adds 360 degrees in 0.5 s, two turns a second without end; the spin stops only
        // when the tween is killed.
        _currentTween = TransformTweens::LocalRotate(DefaultImage->transform(), {0.f, 0.f, 360.f},
                                                     0.5f, RotateMode::FastBeyond360)
                            .SetRelative()
                            .SetLoops(-1, LoopType::Incremental);
        _spinning = true;
        if (HandleInteractivity) SetClickable(false);
    }
    _suscribed = true;
    Kestrane::SubscribeOnRewardedVideoLoaded(ReadyHandler());
}

void RVLoadingSprite::SetClickable(bool clickable) {
    if (RVButton) RVButton->SetInteractable(clickable);
}

void RVLoadingSprite::RestoreImage() {
    if (!DefaultImage || !_hasDefault) return;
    DefaultImage->sprite = _defaultSprite;
    DefaultImage->color = _defaultColor;
    DefaultImage->transform()->SetLocalEulerAngles({0.f, 0.f, 0.f});
    _spinning = false;
}

// Used when the check finds a video already loaded. No tween is killed here because
// `PrepareCheckRV` has already ended any earlier spin.
void RVLoadingSprite::OnRVReady1(bool success) {
    if (success && DefaultImage) {
        if (HandleInteractivity) SetClickable(true);
        RestoreImage();
    }
    _suscribed = false;
}

std::function<void(bool)> RVLoadingSprite::ReadyHandler() {
    return [self = Ref<RVLoadingSprite>(this)](bool success) {
        if (self) self->OnRVReady(success);
    };
}

void RVLoadingSprite::OnRVReady(bool success) {
    _suscribed = false;
    if (!success) return;
    if (HandleInteractivity) SetClickable(true);
    // The spin has to end before the image is restored, or it would go on turning the button's own
    // sprite after the angle reset. An unsuccessful notice returns earlier and leaves the wheel as
    // it is.
    if (_currentTween.IsActive()) _currentTween.Kill();
    RestoreImage();
}

void RVLoadingSprite::OnDisable() {
    if (_currentTween.IsActive()) _currentTween.Kill();
    _spinning = false;
    if (_suscribed) Kestrane::UnSubscribeOnRewardedVideoLoaded(ReadyHandler());
}

void RVLoadingSprite::OnEnableFalse() {
    SetEnabled(false);
    SetClickable(true);
    RestoreImage();
}

}  // namespace game

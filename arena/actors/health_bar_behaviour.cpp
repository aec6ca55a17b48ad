/*
 * Animates a fill bar and the frame around it. `SetHealth` stops the running tweens and starts new
 * ones, `Update` recolours the fill while the change runs, and the end of the fill stops the
 * recolouring and sends a pulsed frame back to its size.
 */
#include "arena/actors/health_bar_behaviour.h"

#include <fmt/format.h>

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace game {

float HealthBarBehaviour::FillFor(float health, float maxHealth) {
    // 30 of 120 gives 0.25; the test also avoids a division by zero.
    return maxHealth > 0.f ? health / maxHealth : 0.f;
}

void HealthBarBehaviour::SetHealth(float health, float maxHealth, bool anim) {
    shownHealth = health;
    shownMaxHealth = maxHealth;
    if (isHealthTextAvaialble && HealthText) HealthText->SetText(fmt::format("{}", health));
    // The pulse's rise outlives its handle once the fill has handed it the fall.
    OutlineTween.Kill();
    if (outline) Tweens::Kill(outline.Get());
    FillTween.Kill();
    isHealthColorActive = true;
    // A change without its own pulse must not leave the frame where a killed one stopped.
    if (outline && !anim) outline->SetLocalScale(Vector3::one);
    if (outline && anim)
        OutlineTween = TransformTweens::Scale(outline.Get(), kPulseScale, kPulseSeconds);
    // Without a fill no completion would ever clear the flag, so it is cleared here.
    if (!fill) {
        isHealthColorActive = false;
        return;
    }
    // The fill lands after 0.15 s while the frame is still growing until 0.4 s; the return starts
    // at 0.15 + 0.5 = 0.65 s, so the two scalings do not overlap.
    FillTween = UiTweens::FillAmount(fill.Get(), FillFor(health, maxHealth), kFillSeconds)
                    .OnComplete([self = Ref<HealthBarBehaviour>(this), anim] {
                        if (!self) return;
                        self->isHealthColorActive = false;
                        if (anim) self->PulseBack();
                    });
}

void HealthBarBehaviour::PulseBack() {
    if (!outline) return;
    OutlineTween =
        TransformTweens::Scale(outline.Get(), 1.f, kPulseSeconds).SetDelay(kPulseBackDelay);
}

void HealthBarBehaviour::SetPower(int /*value*/) {
    if (outlinePower) TransformTweens::Scale(outlinePower->transform(), kPowerScale, kPowerSeconds);
}

void HealthBarBehaviour::Update() {
    if (isHealthColorActive && fill) fill->color = gradient.Evaluate(fill->fillAmount());
}

void HealthBarBehaviour::OnDestroy() {
    OutlineTween.Kill();
    FillTween.Kill();
}

}  // namespace game

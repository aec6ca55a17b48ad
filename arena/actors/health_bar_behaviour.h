// HealthBarBehaviour: the world-space fill bar over a fighter (its health, an enemy's name) or a
// castle (the progress within its level).
//
// `SetHealth` writes the value text, kills the running change and tweens the fill to
// health / maxHealth in 0.15 s (the image keeps it within 0 and 1); while that change runs the
// fill takes the gradient's colour at the amount shown. An animated change also pulses the frame:
// up to 1.4 in 0.4 s, back to 1 in 0.4 s half a second after the fill arrived. A maximum of 0 or
// below has no fraction to show and empties the bar. All tweens run in scaled time.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/gradient.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

class HealthBarBehaviour : public MonoBehaviour {
public:
    static constexpr float kPulseScale = 1.4f;
    static constexpr float kPulseSeconds = 0.4f;
    static constexpr float kPulseBackDelay = 0.5f;
    static constexpr float kFillSeconds = 0.15f;
    static constexpr float kPowerScale = 1.3f;
    static constexpr float kPowerSeconds = 0.5f;

    Gradient gradient;
    Ref<Image> fill;
    Ref<RectTransform> outline;
    Ref<Image> fillPower;
    Ref<Image> outlinePower;
    bool isHealthTextAvaialble = false;
    Ref<Text> HealthText;
    Ref<Text> NameText;
    bool isHealthColorActive = false;
    Tween OutlineTween;
    Tween FillTween;
    /// The last value and maximum given, as the bar shows them once its change has run.
    float shownHealth = 0.f;
    float shownMaxHealth = 1.f;

    /// Shows `health` of `maxHealth`; `anim` pulses the frame.
    void SetHealth(float health, float maxHealth, bool anim);
    /// Pulses the power frame; `value` is not shown.
    void SetPower(int value);
    void Init() {}
    /// The fill amount `health` of `maxHealth` tweens to: 0 when `maxHealth` is 0 or below.
    static float FillFor(float health, float maxHealth);

    void Update() override;
    void OnDestroy() override;

private:
    void PulseBack();
};

}  // namespace game

// UpgradeButtonForce: on the city's upgrade button. A player at saved level 3 who has bought no
// step and can pay the first one sees only this pulsing button (the city's interface is dimmed
// and blocks no raycasts) until `PlayButton` is clicked or the component is disabled.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class ButtonBase;

class UpgradeButtonForce : public MonoBehaviour {
public:
    static constexpr float kDimmedAlpha = 0.0001f;
    static constexpr float kPulseScale = 1.12f;
    static constexpr float kPulseSeconds = 0.75f;

    Ref<CanvasGroup> MainCanvasGroup;
    Ref<CanvasGroup> ButtonCanvasGroup;
    Ref<ButtonBase> PlayButton;

    void OnEnable() override;
    void OnDisable() override;

    bool IsForcing() const { return forcing_; }

private:
    /// Whether the saved level, the step and the first step's price call for the forced state.
    bool ShouldForce() const;
    void Release();
    void Restore(bool restoreAlpha);

    bool forcing_ = false;
};

}  // namespace game

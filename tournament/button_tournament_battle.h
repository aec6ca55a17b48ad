// ButtonTournamentBattle: the tournament page's battle button. A click plays the button sound and,
// when a rewarded video is ready, shows it at "RV_Battle_" + the match number; a watched video
// starts the battle, any other answer gives the button back. While interactable it pulses.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game {

class ButtonTournamentBattle : public MonoBehaviour {
public:
    static constexpr float kPulseScale = 1.15f;
    static constexpr float kPulseSeconds = 0.75f;

    Ref<Button> CurrentButton;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClick();
    /// Video answer: a watched video starts the battle.
    void OnVideoComplete(bool watched);
    void OnRefresh(bool interactable);

private:
    void SetInteractable(bool interactable);
    void PulseRefresh();
};

}  // namespace game

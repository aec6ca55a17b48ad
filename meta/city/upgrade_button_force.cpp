/*
 * Decides on each enable whether the player is led to the upgrade button, then sets up or clears
 * that state. The city's canvas group is dimmed and stops taking raycasts, the button's own group
 * is switched on and a looping scale tween runs on this transform. Release and OnDisable both end
 * it through Restore, which does no harm when nothing was forced.
 */
#include "meta/city/upgrade_button_force.h"

#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "meta/city/city_manager.h"
#include "shell/button_base.h"
#include "shell/user_data_manager.h"

namespace game {

// The saved "Step" is read here, not the manager's own counter, so the answer does not depend on
// the city having loaded its step. The empty check must precede `prices.front()`.
bool UpgradeButtonForce::ShouldForce() const {
    const UserDataManager* data = UserDataManager::Singleton();
    const CityManager* city = CityManager::Singleton.Get();
    if (data == nullptr || city == nullptr || city->prices.empty()) return false;
    return data->UserData.Progress.Level == 3 && PlayerPrefs::GetInt("Step", 0) == 0 &&
           data->UserData.Progress.Money >= city->prices.front();
}

void UpgradeButtonForce::OnEnable() {
    // An endless pulse left from before would fight the scale set below.
    Tweens::Kill(transform());
    if (!ShouldForce()) {
        Restore(true);
        return;
    }
    forcing_ = true;
    if (CanvasGroup* main = MainCanvasGroup.Get()) {
        main->blocksRaycasts = false;
        main->alpha = kDimmedAlpha;
    }
    if (ButtonCanvasGroup) ButtonCanvasGroup->SetEnabled(true);
    if (PlayButton) PlayButton->OnClickEvent.Add(this, &UpgradeButtonForce::Release);
    transform()->SetLocalScale(Vector3::one);
    TransformTweens::Scale(transform(), kPulseScale, kPulseSeconds)
        .SetEase(Ease::OutExpo)
        .SetLoops(-1, LoopType::Yoyo);
}

void UpgradeButtonForce::OnDisable() {
    Restore(true);
}

// Brings raycasts back but leaves the main group at its dimmed alpha; a later OnDisable, or an
// OnEnable that does not force, sets it to 1.
void UpgradeButtonForce::Release() {
    Restore(false);
}

void UpgradeButtonForce::Restore(bool restoreAlpha) {
    if (CanvasGroup* main = MainCanvasGroup.Get()) {
        main->blocksRaycasts = true;
        if (restoreAlpha) main->alpha = 1.f;
    }
    if (ButtonCanvasGroup) ButtonCanvasGroup->SetEnabled(false);
    // The listener is added only while forcing, so it is removed only then.
    if (forcing_ && PlayButton) PlayButton->OnClickEvent.Remove(this, &UpgradeButtonForce::Release);
    forcing_ = false;
    Tweens::Kill(transform());
    // The yoyo can be killed anywhere between 1 and 1.12, so the scale is put back by hand.
    transform()->SetLocalScale(Vector3::one);
}

}  // namespace game

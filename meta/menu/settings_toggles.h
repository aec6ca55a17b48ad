// SettingsToggles: the vibration and sound toggles of the menu's settings, shared by the tab bar's
// slide and the pop-up settings panel. Each click flips the user's setting, applies it to the
// haptics switch or the listener volume, shows the matching look and saves the record. `Slide`
// moves a settings panel in and out; the HUD's and the menu's slides both use it.
#pragma once

#include "common/prelude.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonBase;
class UserDataManager;

struct SettingsToggles {
    Ref<ButtonBase> VibrationButton;
    Ref<ButtonBase> SoundButton;
    Ref<GameObject> VibrationImage_Open;
    Ref<GameObject> VibrationImage_Closed;
    Ref<GameObject> SoundImage_Open;
    Ref<GameObject> SoundImage_Closed;

    /// Shows both looks from the record's settings.
    void ShowImages(const UserDataManager& data) const;
    void VibrationClick(UserDataManager& data) const;
    void SoundClick(UserDataManager& data) const;

    /// Slides `slide` in to anchored x 0 (shown first) or out to `closedX` (hidden at the end)
    /// over `seconds`, stopping a slide still running.
    static void Slide(engine::RectTransform* slide, bool open, float closedX, float seconds);
};

}  // namespace game

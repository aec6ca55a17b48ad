// MainMenuSettings: the pop-up settings panel of the menu with the vibration and sound toggles.
// Opening shows the dimmed backdrop and grows the panel; closing fades and shrinks them and hides
// the backdrop at the end. A click during either animation takes over from it.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "meta/menu/settings_toggles.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonBase;
class UserDataManager;

class MainMenuSettings : public MonoBehaviour {
public:
    static constexpr float kSeconds = 0.25f;
    static constexpr float kBackdropAlpha = 0.6f;

    Ref<engine::Image> Bg;
    Ref<engine::RectTransform> Panel;
    Ref<ButtonBase> CloseButton;
    Ref<ButtonBase> OpenButton;
    SettingsToggles Toggles;

    void Start() override;

    void Open();
    void Close();
    void VibrationClick();
    void SoundClick();

private:
    void Animate(float alpha, float scale);

    Ref<game::UserDataManager> UserDataManager;
};

}  // namespace game

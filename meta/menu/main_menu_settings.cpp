/*
 * Wires the settings panel's buttons, applies the stored sound state at start, and moves the
 * panel. Open and Close both go through Animate, which fades the backdrop and scales the panel
 * over the same time.
 */
#include "meta/menu/main_menu_settings.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "shell/button_base.h"
#include "shell/user_data_manager.h"

namespace game {

void MainMenuSettings::Start() {
    UserDataManager = UserDataManager::Singleton();
    if (UserDataManager) {
        Toggles.ShowImages(*UserDataManager);
        // The stored Music setting drives the volume of the whole listener.
        AudioListener::SetVolume(UserDataManager->UserData.User_Config.Music ? 1.f : 0.f);
    }
    const auto bind = [this](const Ref<ButtonBase>& button, void (MainMenuSettings::*click)()) {
        if (button) button->OnClickEvent.Add(this, click);
    };
    bind(Toggles.VibrationButton, &MainMenuSettings::VibrationClick);
    bind(Toggles.SoundButton, &MainMenuSettings::SoundClick);
    bind(OpenButton, &MainMenuSettings::Open);
    bind(CloseButton, &MainMenuSettings::Close);
}

void MainMenuSettings::Open() {
    // The backdrop was switched off by the last closing, so it has to be active before it fades
    // in.
    if (Bg) Bg->gameObject()->SetActive(true);
    Animate(kBackdropAlpha, 1.f);
}

void MainMenuSettings::Close() {
    Animate(0.f, 0.f);
}

void MainMenuSettings::Animate(float alpha, float scale) {
    if (Image* bg = Bg.Get()) {
        Tweens::Kill(bg);
        UiTweens::Fade(bg, alpha, kSeconds);
    }
    RectTransform* panel = Panel.Get();
    if (panel == nullptr) return;
    Tweens::Kill(panel);
    Tween grow = TransformTweens::Scale(panel, scale, kSeconds);
    if (scale > 0.f) return;
    // The hiding hangs on the panel's shrinking tween, the same one that a reopening kills above,
    // and not on the backdrop's fade.
    grow.OnComplete([bg = Bg] {
        if (bg) bg->gameObject()->SetActive(false);
    });
}

void MainMenuSettings::VibrationClick() {
    if (UserDataManager) Toggles.VibrationClick(*UserDataManager);
}

void MainMenuSettings::SoundClick() {
    if (UserDataManager) Toggles.SoundClick(*UserDataManager);
}

}  // namespace game

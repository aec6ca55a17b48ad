/*
 * Keeps the vibration and sound settings in the user record in step with the device and with the
 * images that show them. A click flips the stored bool first, and the later calls read that new
 * value, so the record is the single source and the toggles hold no state of their own.
 */
#include "meta/menu/settings_toggles.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

void ShowPair(const Ref<GameObject>& on, const Ref<GameObject>& off, bool isOn) {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

}  // namespace

void SettingsToggles::ShowImages(const UserDataManager& data) const {
    ShowPair(VibrationImage_Open, VibrationImage_Closed, data.UserData.User_Config.Vibration);
    ShowPair(SoundImage_Open, SoundImage_Closed, data.UserData.User_Config.Music);
}

void SettingsToggles::VibrationClick(UserDataManager& data) const {
    bool& vibration = data.UserData.User_Config.Vibration;
    vibration = !vibration;
    ShowImages(data);
    Haptics::SetEnabled(vibration);
    data.Save();
}

void SettingsToggles::SoundClick(UserDataManager& data) const {
    bool& music = data.UserData.User_Config.Music;
    music = !music;
    data.Save();
    AudioListener::SetVolume(music ? 1.f : 0.f);
    data.SetMusic(music);
    ShowImages(data);
    data.Save();
}

void SettingsToggles::Slide(RectTransform* slide, bool open, float closedX, float seconds) {
    if (slide == nullptr) return;
    // A closing slide left running would still reach its end callback and hide a panel that has
    // just been opened again.
    Tweens::Kill(slide);
    if (open) {
        slide->gameObject()->SetActive(true);
        UiTweens::AnchorPosX(slide, 0.f, seconds);
        return;
    }
    // The callback keeps a Ref and tests it, because the panel may be destroyed before the slide
    // ends.
    UiTweens::AnchorPosX(slide, closedX, seconds).OnComplete([held = Ref<RectTransform>(slide)] {
        if (held) held->gameObject()->SetActive(false);
    });
}

}  // namespace game

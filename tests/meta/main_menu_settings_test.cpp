/*
 * Drives the settings pop-up through its buttons and checks its animation, the sound and vibration
 * switches and what is saved. Start applies the stored settings, and each press then starts a
 * tween or flips a setting in the user record. Tests step the clock to points during and after a
 * tween, since the backdrop is hidden only when the closing has finished.
 */
#include "meta/menu/main_menu_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "shell/button_base.h"
#include "shell/user_data_manager.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

GameObject* Ui(const char* name, Transform* parent = nullptr) {
    return GameObject::Create<RectTransform>(name, parent);
}

// The pop-up as the menu builds it: the backdrop holding the panel, its buttons and the toggles.
class MainMenuSettingsTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        data = GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        // Music is stored as off so that Start has something visible to apply: a muted listener
        // and the closed sound image.
        data->UserData.User_Config.Music = false;
        GameObject* root = Ui("MainMenuSettings");
        settings = root->AddComponent<MainMenuSettings>();
        const auto button = [&](const char* name) {
            return Ui(name, root->transform())->AddComponent<ButtonBase>();
        };
        settings->OpenButton = button("Open");
        settings->CloseButton = button("Close");
        settings->Toggles.VibrationButton = button("Vibration");
        settings->Toggles.SoundButton = button("Sound");
        settings->Toggles.SoundImage_Open = Ui("SoundOn");
        settings->Toggles.SoundImage_Closed = Ui("SoundOff");
        GameObject* bg = Ui("Bg", root->transform());
        settings->Bg = bg->AddComponent<Image>();
        // A clear backdrop, a panel of zero scale and an inactive object are the closed state from
        // which the first opening grows. The panel is a child of the backdrop, so hiding the
        // backdrop hides both.
        settings->Bg->color.a = 0.f;
        settings->Panel = static_cast<RectTransform*>(Ui("Panel", bg->transform())->transform());
        settings->Panel->SetLocalScale(Vector3::zero);
        bg->SetActive(false);
        world.StepFrame();  // Start
    }

    // The panel is scaled evenly, so x alone is enough.
    float PanelScale() const { return settings->Panel->localScale().x; }
    bool BgShown() const { return settings->Bg->gameObject()->activeSelf(); }

    UserDataManager* data = nullptr;
    MainMenuSettings* settings = nullptr;
};

TEST_F(MainMenuSettingsTest, StartShowsTheStoredSettingsAndSetsTheListener) {
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
    EXPECT_FALSE(settings->Toggles.SoundImage_Open->activeSelf());
    EXPECT_TRUE(settings->Toggles.SoundImage_Closed->activeSelf());
}

TEST_F(MainMenuSettingsTest, OpenDimsAndGrowsCloseShrinksAndHidesTheBackdrop) {
    settings->OpenButton->OnClickEvent.Invoke();
    EXPECT_TRUE(BgShown());
    world.StepSeconds(0.3f);
    EXPECT_NEAR(settings->Bg->color.a, 0.6f, 1e-3f);
    EXPECT_NEAR(PanelScale(), 1.f, 1e-3f);
    settings->CloseButton->OnClickEvent.Invoke();
    // After 0.1 seconds the panel is still shrinking and the backdrop must stay; 0.2 seconds later
    // it must be gone.
    world.StepSeconds(0.1f);
    EXPECT_TRUE(BgShown());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(BgShown());
    EXPECT_NEAR(PanelScale(), 0.f, 1e-3f);
}

TEST_F(MainMenuSettingsTest, AnOpenDuringTheCloseKeepsThePanelUp) {
    settings->OpenButton->OnClickEvent.Invoke();
    world.StepSeconds(0.3f);
    settings->CloseButton->OnClickEvent.Invoke();
    world.StepSeconds(0.1f);
    settings->OpenButton->OnClickEvent.Invoke();
    // Longer than the closing would have needed, so a hide left over from the interrupted closing
    // would have struck by now and failed the check.
    world.StepSeconds(0.5f);
    EXPECT_TRUE(BgShown());
    EXPECT_NEAR(PanelScale(), 1.f, 1e-3f);
}

TEST_F(MainMenuSettingsTest, TheTogglesSwitchHapticsAndSoundAndAreSaved) {
    settings->Toggles.VibrationButton->OnClickEvent.Invoke();
    EXPECT_TRUE(data->UserData.User_Config.Vibration);
    EXPECT_TRUE(Haptics::enabled());
    settings->Toggles.SoundButton->OnClickEvent.Invoke();
    EXPECT_TRUE(data->UserData.User_Config.Music);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    EXPECT_TRUE(settings->Toggles.SoundImage_Open->activeSelf());
    const auto texts = world.log().Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& line) {
        // The saved text is matched literally, so the order of the two fields and the lack of
        // spaces matter. Only a save made after both presses holds two true values, hence the
        // search through all logged lines.
        return line.find(R"("User_Config":{"Music":true,"Vibration":true})") != std::string::npos;
    }));
}

}  // namespace
}  // namespace game

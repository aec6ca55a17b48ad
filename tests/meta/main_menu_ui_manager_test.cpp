/*
 * Builds a main menu from bare objects and drives it with clicks and stepped time, checking its
 * tabs, boost offers and settings toggles. The fixture first makes the user data, shop and
 * tournament page; a test then sets saved values or ads and calls Make, because the menu reads
 * them as it starts. Results are read from the menu, PlayerPrefs, the user data and the log.
 * Without a video the boost counters rest at zero; with one, a click freezes the rolling value and
 * AnswerVideo decides whether it is paid.
 */
#include "meta/menu/main_menu_ui_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/qv_ad_inner_core.h"
#include "ads/vantor_ad_manager.h"
#include "ads/vantor_main_thread_dispatcher.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/haptics.h"
#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/shop/m_shop.h"
#include "shell/button_base.h"
#include "shell/user_data_manager.h"
#include "tests/ads/fake_ad_sdk.h"
#include "tests/support/test_world.h"
#include "tournament/m_tournament.h"

namespace game {
namespace {

GameObject* Ui(const char* name, Transform* parent = nullptr) {
    return GameObject::Create<RectTransform>(name, parent);
}

// The menu with its tabs, contents, settings and boost buttons, a shop and a tournament page.
class MainMenuTest : public engine::testing::WorldTest {
protected:
    // Level 4 makes the menu open on the Base tab; the test for level 5 shows the switch to the
    // map. The tournament object is inactive while its page is attached, so it starts with Page_00
    // set.
    void SetUp() override {
        data = GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        data->UserData.Progress.Level = 4;
        shop = GameObject::Create("M_Shop")->AddComponent<M_Shop>();
        GameObject* tournamentObject = Ui("M_Tournament");
        tournamentObject->SetActive(false);
        tournament = tournamentObject->AddComponent<M_Tournament>();
        tournament->Page_00 = Ui("Page", tournamentObject->transform())->AddComponent<Canvas>();
        tournamentObject->SetActive(true);
    }

    // Not part of SetUp, so a test can change the level, the prefs or the ads before the menu
    // starts. The root stays inactive until the fields are filled, since an active root would
    // start the menu with empty ones. The last frame lets the start code run.
    MainMenuUIManager* Make() {
        GameObject* root = Ui("Menu");
        root->SetActive(false);
        menu = root->AddComponent<MainMenuUIManager>();
        menu->MenuCanvasButtons = root->AddComponent<Canvas>();
        const auto tab = [&](const char* name) {
            return Ui(name, root->transform())->AddComponent<ButtonBase>();
        };
        menu->BaseButton = tab("Base");
        menu->MapButton = tab("Map");
        menu->ShopButton = tab("Shop");
        menu->TournementButton = tab("Tournament");
        menu->BaseObject = GameObject::Create("Base");
        menu->MapObject = GameObject::Create("MapContent");
        menu->MapObject->SetActive(false);
        menu->SettingsButton = tab("Settings");
        menu->Toggles.VibrationButton = tab("Vibration");
        menu->Toggles.SoundButton = tab("Sound");
        menu->Toggles.SoundImage_Open = GameObject::Create("SoundOn");
        menu->Toggles.SoundImage_Closed = GameObject::Create("SoundOff");
        // The children are found by position: Offer is 0, Video 1, Taken 2, and the Count text,
        // made afterwards, is 3. The boost test reads the first and the last child, so a change of
        // this order changes what it checks.
        for (bool brick : {true, false}) {
            GameObject* button = Ui(brick ? "Brick" : "Faster", root->transform());
            for (const char* child : {"Offer", "Video", "Taken"}) Ui(child, button->transform());
            (brick ? menu->BrickButton : menu->FasterButton) = button->AddComponent<Button>();
            (brick ? menu->BrickCount : menu->FasterCount) =
                Ui("Count", button->transform())->AddComponent<Text>();
        }
        root->SetActive(true);
        world.StepFrame();
        return menu;
    }
    // Call this before Make when the menu should find a video from its first frame. The ad state
    // is static, not held by the menu, and RewardLoaded is set after the instance has been
    // created.
    void UseTestAds() {
        sdk.rewardReady = true;
        VantorAdManager::SetSdk(&sdk);
        VantorMainThreadDispatcher::Instance();
        QVAdInnerCore::Instance();
        QVAdInnerCore::RewardLoaded = true;
    }
    // Plays the SDK's part for a video that is already showing: shown, rewarded if watched,
    // closed, in that order. The two frames afterwards let the menu handle the answer. It needs
    // UseTestAds and a boost click first, as the listener is used without a null check.
    void AnswerVideo(bool watched) {
        VantorAdManager::m_SetRewardListener->onAdShow();
        if (watched) VantorAdManager::m_SetRewardListener->onAdReward();
        VantorAdManager::m_SetRewardListener->onAdClosed();
        world.StepFrames(2);
    }

    testing::FakeAdSdk sdk;
    UserDataManager* data = nullptr;
    M_Shop* shop = nullptr;
    M_Tournament* tournament = nullptr;
    MainMenuUIManager* menu = nullptr;
};

TEST(StartBoostCounters, RollThroughTheirRanges) {
    // The argument is the running total of the steps, so three steps of 7, 9 and 14 are looked up
    // as 30.
    EXPECT_EQ(MainMenuUIManager::BrickValue(7 + 9 + 14), 5);
    EXPECT_EQ(MainMenuUIManager::BrickValue(3 + 4), 40);
    EXPECT_EQ(MainMenuUIManager::BrickValue(9), 50);
    // The sum 59 is beyond the range, and the result still ends within it, at 30.
    EXPECT_EQ(MainMenuUIManager::NextFaster(29, 30), 30);
    // Tries 31 start values with 49 steps each. Zero is a valid start, the resting value, but not
    // a valid result, because a rolling counter has to offer something. The first bad pair ends
    // the test and is named in the message.
    for (int faster = 0; faster <= 30; ++faster)
        for (int step = 1; step < 50; ++step) {
            const int next = MainMenuUIManager::NextFaster(faster, step);
            ASSERT_TRUE(next >= 1 && next <= 30) << faster << "+" << step;
        }
}

TEST_F(MainMenuTest, WithoutAVideoTheBoostsStopAtZeroAndTheirClicksDoNothing) {
    // Leftovers of an earlier session, which the menu must clear when it starts.
    PlayerPrefs::SetInt("BrickBuff", 12);
    PlayerPrefs::SetInt("FasterBuff", 9);
    Make();
    // The default of -1 tells a stored zero from a missing key, which would otherwise also read as
    // 0.
    EXPECT_EQ(PlayerPrefs::GetInt("BrickBuff", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("FasterBuff", -1), 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(menu->BrickCount->text(), "+0");
    EXPECT_EQ(menu->FasterCount->text(), "+0");
    EXPECT_FALSE(menu->BrickButton->interactable());
    EXPECT_FALSE(menu->FasterButton->interactable());
    // Called directly, past the disabled button, so the method itself has to refuse when there is
    // no video.
    menu->ButtonBrick();
    EXPECT_FALSE(menu->brickTaken());
}

TEST_F(MainMenuTest, ABoostIsSpentByItsVideoAndPaidOnlyWhenItWasWatched) {
    UseTestAds();
    Make();
    world.StepSeconds(1.f);
    EXPECT_TRUE(menu->BrickButton->interactable());
    EXPECT_NE(menu->BrickCount->text(), "+0");

    menu->ButtonBrick();
    // The click has frozen the counter, so this is the value the label must keep for the rest of
    // the test.
    const int shown = menu->brickValue();
    EXPECT_EQ(menu->BrickCount->text(), "+" + std::to_string(shown));
    // Closed without a reward: nothing is paid, yet the boost counts as taken and cannot be tried
    // again.
    AnswerVideo(false);
    EXPECT_EQ(PlayerPrefs::GetInt("BrickBuff"), 0);
    EXPECT_TRUE(menu->brickTaken());
    // Time enough for a running counter to move on; the label has to stay at the frozen value.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(menu->BrickButton->interactable());
    EXPECT_EQ(menu->BrickCount->text(), "+" + std::to_string(shown));

    // Marks a video as loaded again, so the second boost can be offered.
    QVAdInnerCore::RewardLoaded = true;
    world.StepSeconds(0.5f);
    menu->ButtonFaster();
    const int seconds = menu->fasterValue();
    world.StepSeconds(0.5f);  // the frozen value stays while the video plays
    EXPECT_EQ(menu->fasterValue(), seconds);
    AnswerVideo(true);
    // Paid with the value at the click, not with one rolled to while the video played.
    EXPECT_EQ(PlayerPrefs::GetInt("FasterBuff"), seconds);
    EXPECT_TRUE(menu->fasterTaken());
    EXPECT_FALSE(menu->FasterButton->interactable());
    Transform* faster = menu->FasterButton->transform();
    EXPECT_FALSE(faster->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(faster->GetChild(faster->childCount() - 1)->gameObject()->activeSelf());
}

TEST_F(MainMenuTest, TheSettingsTogglesSwitchHapticsAndTheListenerAndAreSaved) {
    Make();
    menu->SettingsButton->OnClickEvent.Invoke();
    EXPECT_TRUE(menu->isSettingsOpen());
    // Vibration starts off and sound starts on, so the first press turns one on and the other off.
    menu->Toggles.VibrationButton->OnClickEvent.Invoke();
    EXPECT_TRUE(data->UserData.User_Config.Vibration);
    EXPECT_TRUE(Haptics::enabled());
    menu->Toggles.SoundButton->OnClickEvent.Invoke();
    // The sound button is saved in the Music field and acts on the listener's volume, 0 or 1.
    EXPECT_FALSE(data->UserData.User_Config.Music);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
    EXPECT_FALSE(menu->Toggles.SoundImage_Open->activeSelf());
    EXPECT_TRUE(menu->Toggles.SoundImage_Closed->activeSelf());
    menu->Toggles.SoundButton->OnClickEvent.Invoke();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    const auto texts = world.log().Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& line) {
        // The save is checked through its logged JSON, so the match depends on the field order and
        // on the missing spaces. Both fields are true after the second press of the sound button.
        return line.find(R"("User_Config":{"Music":true,"Vibration":true})") != std::string::npos;
    }));
}

TEST_F(MainMenuTest, TabsShowTheirContentAndTheLastClickWins) {
    Make();
    EXPECT_EQ(menu->ButtonSelected, menu->BaseButton);
    menu->MapButton->OnClickEvent.Invoke();
    EXPECT_TRUE(menu->MapObject->activeSelf());
    EXPECT_FALSE(menu->BaseObject->activeSelf());
    EXPECT_EQ(menu->ButtonSelected, menu->MapButton);

    // The tournament tab's page would open after 0.3 s; a Base click before that cancels it.
    menu->TournementButton->OnClickEvent.Invoke();
    EXPECT_TRUE(menu->MenuCanvasButtons->overrideSorting);
    world.StepSeconds(0.1f);
    menu->BaseButton->OnClickEvent.Invoke();
    // At 0.1 + 0.5 = 0.6 s the 0.3 s mark is well past, so an opening that had not been cancelled
    // would show here.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(tournament->IsOpen);
    EXPECT_TRUE(menu->BaseObject->activeSelf());

    // The same for the shop.
    menu->ShopButton->OnClickEvent.Invoke();
    world.StepSeconds(0.1f);
    menu->MapButton->OnClickEvent.Invoke();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(shop->IsShown());
    EXPECT_TRUE(menu->MapObject->activeSelf());

    menu->TournementButton->OnClickEvent.Invoke();
    world.StepSeconds(0.4f);
    EXPECT_TRUE(tournament->IsOpen);
    menu->ShopButton->OnClickEvent.Invoke();
    // Checked with no time stepped: leaving the tournament closes its page at once, while the shop
    // opens after a delay.
    EXPECT_FALSE(tournament->IsOpen);
    world.StepSeconds(0.4f);
    EXPECT_TRUE(shop->IsShown());
    EXPECT_FALSE(menu->MenuCanvasButtons->overrideSorting);

    // Leaving the shop passes through the Base tab, then the Map tab applies its own state.
    menu->MapButton->OnClickEvent.Invoke();
    EXPECT_FALSE(shop->IsShown());
    EXPECT_TRUE(menu->MapObject->activeSelf());
    EXPECT_FALSE(menu->BaseObject->activeSelf());
    EXPECT_EQ(menu->ButtonSelected, menu->MapButton);
}

TEST_F(MainMenuTest, AtSavedLevelFiveTheMenuOpensOnTheMap) {
    // Set before Make, because the menu chooses its first tab as it starts.
    data->UserData.Progress.Level = 5;
    Make();
    EXPECT_TRUE(menu->MapObject->activeSelf());
    EXPECT_EQ(menu->ButtonSelected, menu->MapButton);
}

TEST_F(MainMenuTest, ClickingTheHighlightedTabAgainChangesNothing) {
    Make();
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(menu->BaseButton->transform()->localScale().x, MainMenuUIManager::kTabScale);
    // The scale is reset by hand as a probe: if it is still 1 later, no new highlight animation
    // has run.
    menu->BaseButton->transform()->SetLocalScale(Vector3::one);
    menu->CheckButton(menu->BaseButton.Get());
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(menu->BaseButton->transform()->localScale().x, 1.f);
    // Unlike CheckButton, this one does not skip the tab that is already highlighted, so the scale
    // grows back to kTabScale.
    menu->CheckButtonTournement(menu->BaseButton.Get());
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(menu->BaseButton->transform()->localScale().x, MainMenuUIManager::kTabScale);
}

}  // namespace
}  // namespace game

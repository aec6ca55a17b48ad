/*
 * Checks the timed behaviour of the match screen: pooled near-miss pop-ups, the sliding defeat
 * banner, the sound switch and the pause of the time-up screen. The fixture hangs the controller
 * on a canvas, hands it the pop-up prefab and the banner text, and steps one frame before a test
 * begins. The tests then call one effect and step the world to chosen moments on either side of a
 * change. The time scale is shared by all tests in the process, so it is put back to 1 after each.
 */
#include "meta/hud/ui_manager.h"

#include <gtest/gtest.h>

#include "arena/match/game_timer.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "shell/simple_pool.h"
#include "shell/user_data_manager.h"
#include "tests/arena/arena_fixture.h"

namespace game {
namespace {

// The screen controller on a canvas with the pieces each test needs, over an arena fixture.
class UIManagerTest : public testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        GameObject* canvas = GameObject::Create<RectTransform>("HUD");
        canvas->AddComponent<Canvas>();
        ui = canvas->AddComponent<UIManager>();
        ui->NearMissTMP = &kNearMiss;
        GameObject* banner = GameObject::Create<RectTransform>("DefeatBanner", canvas->transform());
        bannerRect = static_cast<RectTransform*>(banner->transform());
        // This x is the banner's home: the slide test expects it to come back to exactly 145.
        bannerRect->SetAnchoredPosition({145.f, 0.f});
        ui->DefatedPopUpTmp = GameObject::Create<RectTransform>("DefeatText", banner->transform())
                                  ->AddComponent<Text>();
        world.StepFrame();
    }
    void TearDown() override { Time::SetTimeScale(1.f); }
    // Turns game time into the world's own time. At a scale of 1.5, for example, 0.3 game seconds
    // take 0.2 s of stepping. The scale must not be 0 when this is called.
    void StepGameSeconds(float seconds) { world.StepSeconds(seconds / Time::timeScale()); }

    // Static, so that the address given to NearMissTMP stays valid longer than any single fixture.
    static inline const Prefab kNearMiss{"NearMissText", [](Transform* parent) {
                                             GameObject* pop =
                                                 GameObject::Create("NearMiss", parent);
                                             pop->AddComponent<Text>()->SetText("Near miss!");
                                             return pop;
                                         }};

    UIManager* ui = nullptr;
    RectTransform* bannerRect = nullptr;
};

TEST_F(UIManagerTest, NearMissPopUpsAreIndependentAndStopMovingOnceBackInThePool) {
    Time::SetTimeScale(1.f);  // pop-up times in seconds of both clocks
    std::vector<GameObject*> pops;
    const auto live = [] {
        std::vector<GameObject*> found;
        // Inactive objects are passed over, so a pop-up drops out of this list once it is back in
        // the pool.
        for (Text* text : FindObjectsOfType<Text>())
            if (text->text() == "Near miss!") found.push_back(text->gameObject());
        return found;
    };
    ui->PopNearMiss({0, 0, 0});
    world.StepSeconds(0.3f);
    ui->PopNearMiss({5, 0, 0});
    pops = live();
    ASSERT_EQ(pops.size(), 2u);
    // The search promises no order, so the two are told apart by where they appeared: the first at
    // x 0, the second at x 5.
    GameObject* first = pops[0]->transform()->position().x < 1.f ? pops[0] : pops[1];
    EXPECT_GT(first->transform()->position().y, 1.f);  // spawned a unit up, rising
    world.StepSeconds(1.15f);                          // 1.45 s after the first
    EXPECT_EQ(live().size(), 2u);
    world.StepSeconds(0.2f);  // 1.65 s: the first is back in the pool, the second still up
    EXPECT_EQ(live().size(), 1u);
    EXPECT_FALSE(first->activeSelf());
    const Vector3 parked = first->transform()->position();
    // Now 3.65 s after the first pop-up, which is later than the end of its rise.
    world.StepSeconds(2.f);
    EXPECT_EQ(live().size(), 0u);
    // The 3-second rise outlasted the pop-up but no longer moves it.
    EXPECT_EQ(first->transform()->position(), parked);
}

TEST_F(UIManagerTest, TheDefeatBannerSlidesInHoldsAndGoesHome) {
    ui->PlayDefeatedTweenPopUp();
    StepGameSeconds(0.3f);
    // The slide out takes no longer than 0.3 s of game time, and the banner then rests at -333.
    EXPECT_FLOAT_EQ(bannerRect->anchoredPosition().x, -333.f);
    StepGameSeconds(1.9f);  // 2.2 s: still out
    EXPECT_FLOAT_EQ(bannerRect->anchoredPosition().x, -333.f);
    StepGameSeconds(0.35f);  // home 2.5 s after the call
    EXPECT_FLOAT_EQ(bannerRect->anchoredPosition().x, 145.f);
}

TEST_F(UIManagerTest, TheSoundToggleMutesAtOnceAndIsSaved) {
    auto* data = GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
    ui->UserDataManager = data;
    ui->SoundImage_Open = GameObject::Create("SoundOn");
    ui->SoundImage_Closed = GameObject::Create("SoundOff");
    ui->InitializeSettings();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    EXPECT_TRUE(ui->SoundImage_Open->activeSelf());
    ui->SoundClick();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
    EXPECT_FALSE(ui->SoundImage_Open->activeSelf());
    EXPECT_TRUE(ui->SoundImage_Closed->activeSelf());
    // The JSON is built after the click, so it matches only if the save was logged with the
    // changed setting in it.
    EXPECT_TRUE(world.log().Contains("Save User Data => " + ToJson(data->UserData)));
    EXPECT_FALSE(data->UserData.User_Config.Music);
}

TEST_F(UIManagerTest, LeavingDuringTheTimeUpScreenRestoresTheSpeed) {
    ui->StartCoroutine(ui->ITimeIsUp());
    // The scale is read while time still runs. Once the screen has stopped time it is 0 and could
    // no longer be divided by.
    world.StepSeconds(1.1f / Time::timeScale());
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.f);
    // Destroyed while time stands still. The match speed must be back a frame later, or whatever
    // follows would stay frozen.
    Destroy(ui->gameObject());
    world.StepFrame();
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::MatchSpeed());
}

}  // namespace
}  // namespace game

/*
 * Runs a reward button's spinner against a fake ad SDK and simulated time. The fixture builds the
 * button inactive, so the delayed readiness check starts when a test enables the object. Tests
 * then set the SDK or shared reward state, step the world past the check and read the button,
 * image, log and load count.
 */
#include "shell/rv_loading_sprite.h"

#include <gtest/gtest.h>

#include "ads/qv_ad_inner_core.h"
#include "ads/vantor_ad_manager.h"
#include "ads/vantor_main_thread_dispatcher.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "tests/ads/fake_ad_sdk.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// A rewarded button with a spinner on its image, over the test ad SDK.
class RVLoadingSpriteTest : public engine::testing::WorldTest {
protected:
    // Shared ad state is reset first, because it is static and would carry over from an earlier
    // test. The object is switched off before its components are added, so EventName and the
    // original sprite are in place before the first enable.
    void SetUp() override {
        QVAdInnerCore::ResetSharedState();
        VantorAdManager::SetSdk(&sdk);
        VantorMainThreadDispatcher::Instance();
        QVAdInnerCore::Instance();
        object = GameObject::Create<RectTransform>("FreeMoney");
        object->SetActive(false);
        button = object->AddComponent<Button>();
        image = object->AddComponent<Image>();
        image->sprite = "Button";
        spinner = object->AddComponent<RVLoadingSprite>();
        spinner->EventName = "RW_FreeMoney";
    }
    // The manager holds a pointer to the fixture's own sdk member, so it is cleared before that
    // member is destroyed.
    void TearDown() override { VantorAdManager::SetSdk(nullptr); }

    testing::FakeAdSdk sdk;
    GameObject* object = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;
    RVLoadingSprite* spinner = nullptr;
};

TEST_F(RVLoadingSpriteTest, WithoutAVideoTheButtonSpinsAndCannotBeClickedUntilDisabled) {
    object->SetActive(true);
    world.StepSeconds(0.2f);
    EXPECT_TRUE(button->interactable());  // the check comes 0.3 s after the enable
    world.StepSeconds(0.2f);
    EXPECT_TRUE(spinner->Spinning());
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(image->sprite, "LoadingWheel");
    EXPECT_TRUE(world.log().Contains(
        R"(reportCustomEvent： RW_FreeMoney    eventJsonStr：  {"ready":"0"} )"));
    const float before = object->transform()->localEulerAngles().z;
    world.StepSeconds(0.1f);
    EXPECT_NE(object->transform()->localEulerAngles().z, before);
    object->SetActive(false);
    EXPECT_FALSE(spinner->Spinning());
}

TEST_F(RVLoadingSpriteTest, AReadyVideoGivesTheButtonItsOwnLookBack) {
    sdk.rewardReady = true;
    // The frame after the callback lets work deferred to the main thread finish before the spinner
    // is enabled.
    VantorAdManager::m_SetRewardListener->onAdLoaded();
    world.StepFrame();
    object->SetActive(true);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(spinner->Spinning());
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(image->sprite, "Button");
}

TEST_F(RVLoadingSpriteTest, OneFinishedLoadIsFollowedByOneNewLoadHoweverManySpinnersCheck) {
    // Both spinners check within the half second; the one that finds the flag set clears it and
    // starts the load, so the other finds nothing to do.
    QVAdInnerCore::RewardLoadedResult = true;
    const int loadsBefore = sdk.Count("loadReward");
    object->SetActive(true);
    GameObject* second = GameObject::Create<RectTransform>("Second");
    second->AddComponent<Image>();
    second->AddComponent<RVLoadingSprite>();
    world.StepSeconds(0.5f);
    EXPECT_EQ(sdk.Count("loadReward") - loadsBefore, 1);
    EXPECT_FALSE(QVAdInnerCore::RewardLoadedResult);
}

}  // namespace
}  // namespace game

/*
 * Follows the rewarded video's availability: absent at creation, back after five game seconds, and
 * gone again once a reward is reported.
 */
#include "ads/m_ads.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using MAdsTest = engine::testing::WorldTest;

TEST_F(MAdsTest, TheStandInVideoIsMissingFromCreationAndBackFiveGameSecondsAfterStart) {
    int changes = 0;
    M_Ads::OnRewardedAvaileableChanged.Add([&] { ++changes; });
    auto* ads = GameObject::Create("M_Ads")->AddComponent<M_Ads>();
    EXPECT_FALSE(ads->IsRewardedAvaileable);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(M_Ads::I(), ads);
    world.StepSeconds(4.9f);
    EXPECT_FALSE(ads->IsRewardedAvaileable);
    // Together 5.1 s, just past the five-second mark that 4.9 s had not reached.
    world.StepSeconds(0.2f);
    EXPECT_TRUE(ads->IsRewardedAvaileable);
    EXPECT_EQ(changes, 2);
    ads->Rewarded_OnCallBack(true);
    EXPECT_FALSE(ads->IsRewardedAvaileable);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);
    // The reward left the global scale at 1.1; put it back.
    Time::SetTimeScale(1.f);
}

}  // namespace
}  // namespace game

/*
 * Exercises logging, delayed calls, ballistic launches, talent flags and the loading-view scene
 * change, using a simulated world whose time moves only when a test steps it. Delayed functions
 * and loading steps therefore do nothing until frames are stepped. The loading tests listen to a
 * progress callback shared by the whole process, so the fixture has to unregister it afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "shell/async_run.h"
#include "shell/in_game_talent_and_skill_progress.h"
#include "shell/launch_system.h"
#include "shell/log_manager.h"
#include "shell/quellon_scene_manager.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// Its type name supplies the tag in the log lines, so renaming it breaks the expected texts.
struct Probe {};

class DevToolsTest : public engine::testing::WorldTest {};

TEST_F(DevToolsTest, LogManagerTagsLinesWithTheSourceType) {
    const Probe probe;
    LogManager::Log(probe, "ready");
    LogManager::LogWarning(probe, "slow");
    LogManager::LogError(probe, "broken");
    const auto& lines = world.log().Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "[Probe] => ready");
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].text, "[Probe] => broken");
    EXPECT_EQ(lines[2].level, LogLevel::Error);
}

TEST_F(DevToolsTest, DelayedWaitsTheFractionOfASecondAndLogsWhatItThrows) {
    int calls = 0;
    AsyncRun::Delayed([&calls] { ++calls; }, 0.5f);
    world.StepSeconds(0.4f);
    EXPECT_EQ(calls, 0);  // half a second is not rounded down to nothing
    // Total time is now 0.6 s, past the 0.5 s delay.
    world.StepSeconds(0.2f);
    EXPECT_EQ(calls, 1);

    AsyncRun::Delayed(
        [] {
            // The text stored under ErrorId is appended to the logged message. An exception
            // without such data, like the plain runtime_error below, is still logged, with nothing
            // after "ErrorId: ".
            AsyncRun::Error error("no stock");
            error.Data["ErrorId"] = "E42";
            throw error;
        },
        0.f);
    AsyncRun::StartFunction([] { throw std::runtime_error("plain"); });
    world.StepFrames(2);
    EXPECT_TRUE(world.log().ContainsError("Task Exception: no stock, ErrorId: E42"));
    EXPECT_TRUE(world.log().ContainsError("Task Exception: plain, ErrorId: "));
}

TEST_F(DevToolsTest, LaunchDataLandsOnTheTargetOverThePeak) {
    Transform* body = GameObject::Create("Body")->transform();
    Transform* target = GameObject::Create("Target")->transform();
    body->SetPosition({1, 0, 2});
    target->SetPosition({11, -1, -3});
    constexpr float kGravity = -9.81f;
    const auto launch = LaunchSystem::CalculateLaunchData(*target, *body, 4.f, kGravity);
    ASSERT_TRUE(launch.has_value());
    const float t = launch->timeToTarget;
    const Vector3 v = launch->initialVelocity;
    // The result is checked by flying it instead of comparing with fixed numbers: start plus
    // velocity times time must hit the target on x and z, and gravity acts on y alone.
    EXPECT_NEAR(1.f + v.x * t, 11.f, 1e-3f);
    EXPECT_NEAR(2.f + v.z * t, -3.f, 1e-3f);
    EXPECT_NEAR(v.y * t + 0.5f * kGravity * t * t, -1.f, 1e-3f);
    // The vertical speed is zero at v.y / 9.81. For a peak of 4 above the start, v.y is about 8.86
    // and the peak comes after about 0.90 s.
    const float peakTime = v.y / -kGravity;
    EXPECT_NEAR(v.y * peakTime + 0.5f * kGravity * peakTime * peakTime, 4.f, 1e-3f);
}

TEST_F(DevToolsTest, LaunchDataReportsNoFlightWhereNoneExists) {
    Transform* body = GameObject::Create("Body")->transform();
    Transform* target = GameObject::Create("Target")->transform();
    struct Case {
        const char* what;
        Vector3 target;
        float peak;
        float gravity;
    };
    // Each row breaks one condition. Without gravity nothing falls back, a target at 6 cannot be
    // reached under a peak of 3, and a peak of -1 lies below the start even though the target is
    // lower still.
    const std::vector<Case> cases = {
        {"no gravity", {5, 0, 0}, 3.f, 0.f},
        {"target above the peak", {5, 6, 0}, 3.f, -9.81f},
        {"peak below the start", {5, -4, 0}, -1.f, -9.81f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        target->SetPosition(c.target);
        EXPECT_FALSE(LaunchSystem::CalculateLaunchData(*target, *body, c.peak, c.gravity));
    }
}

TEST(TalentAndSkillProgress, StartsAtZeroAndChecksEveryFlag) {
    InGameTalentAndSkillProgress progress;
    progress.TalentFlags = InGameTalentAndSkillProgress::Dog;
    // Initialize also clears flags that were set before it, so talents must be assigned after the
    // call.
    progress.Initialize();
    EXPECT_EQ(progress.SkillTree.InGameSkillDictionary.size(), 9u);
    EXPECT_EQ(progress.SkillTree.InGameSkillDictionary.at("FastReload"), 0);
    EXPECT_EQ(progress.TalentFlags, InGameTalentAndSkillProgress::None);

    progress.TalentFlags = InGameTalentAndSkillProgress::Bird | InGameTalentAndSkillProgress::Dog;
    EXPECT_TRUE(progress.HasTalentsFlag(InGameTalentAndSkillProgress::Bird));
    // A combined mask needs all its bits: Bird is set but HighAccuracy is not, so the answer is
    // false.
    EXPECT_FALSE(progress.HasTalentsFlag(InGameTalentAndSkillProgress::Bird |
                                         InGameTalentAndSkillProgress::HighAccuracy));
    // The percentage compounds: 100 * 1.1 * 1.1 = 121, not the 120 of simple addition.
    EXPECT_FLOAT_EQ(InGameTalentAndSkillProgress::GetCumulative(100.f, 2, 10.f), 121.f);
}

class LoadingViewTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        auto& scenes = world.engine().Scenes();
        scenes.Register("Loading", 9, [] { GameObject::Create("LoadingView"); });
        scenes.Register("Game", BuildIndex(QuellonScene::Game),
                        [] { GameObject::Create("Arena"); });
        // The callback list is static and the lambda captures this fixture, so the key is kept for
        // TearDown; otherwise a later scene load would call into a destroyed object.
        progressKey = QuellonSceneManager::OnProgressChangedCallback.Add(
            [this](float value) { progress.push_back(value); });
    }
    void TearDown() override { QuellonSceneManager::OnProgressChangedCallback.Remove(progressKey); }

    // The routine holds a reference and a pointer across its wait, so the step and the counter
    // must outlive it. IsDone is set last, which is what releases the next step.
    static Routine Step(SceneRequireMethod& step, int* runs) {
        ++*runs;
        co_await WaitForSeconds(0.2f);
        step.IsDone = true;
    }

    std::vector<float> progress;
    engine::HandlerKey progressKey{};
};

TEST_F(LoadingViewTest, StepsRunInOrderWhileTheTargetWaitsBehindTheView) {
    int runs = 0;
    std::vector<SceneRequireMethod> steps(2);
    steps[0].PercentageValue = 20;
    steps[1].PercentageValue = 30;
    // The lambda is not a coroutine itself; it passes its arguments on to Step, so the routine
    // does not depend on the lambda's captures after it suspends.
    for (auto& step : steps)
        step.Callback = [&runs](SceneRequireMethod& self) { return Step(self, &runs); };
    QuellonSceneManager::LoadSceneWithLoadingView(QuellonScene::Game, std::move(steps));

    ASSERT_TRUE(world.RunUntil([] { return GameObject::Find("LoadingView") != nullptr; }, 60));
    // Only 0.1 s of the first step's 0.2 s wait has been added here.
    world.StepSeconds(0.1f);
    EXPECT_EQ(GameObject::Find("Arena"), nullptr);  // held back while the first step runs
    ASSERT_TRUE(world.RunUntil([] { return GameObject::Find("Arena") != nullptr; }, 300));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(world.log().Contains("Loading Scene Loaded"));
    // From 50, each step's share once it is done.
    const std::vector<float> tail(progress.end() - 4, progress.end());
    // The first step's 20 brings 50 to 70, which is reported twice, and the second step's 30
    // brings it to 100.
    EXPECT_EQ(tail, (std::vector<float>{50.f, 70.f, 70.f, 100.f}));
}

}  // namespace
}  // namespace game

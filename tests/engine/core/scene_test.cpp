/*
 * Drives scene loading in a test world, stepping frames by hand to watch a load advance. Two
 * scenes are registered before each test and each creates one named object, so finding that object
 * shows which scene ran. The tests cover a full asynchronous load, a load held before activation
 * and a request for an unregistered name.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/ref.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class SceneTest : public testing::WorldTest {
protected:
    void SetUp() override {
        auto& scenes = world.engine().Scenes();
        scenes.Register("First", 0, [] { GameObject::Create("first object"); });
        scenes.Register("Second", 1, [] { GameObject::Create("second object"); });
    }
};

TEST_F(SceneTest, AsyncLoadsReportProgressThenReplaceTheSceneButKeepPersistentObjects) {
    auto& scenes = world.engine().Scenes();
    scenes.LoadScene("First");
    world.StepFrame();
    ASSERT_NE(GameObject::Find("first object"), nullptr);
    Ref<GameObject> kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept.Get());
    // The Ref makes the unload visible: it must turn false once the first scene's object is
    // destroyed, while the one marked persistent stays true.
    Ref<GameObject> dropped = GameObject::Find("first object");

    AsyncOperation* load = scenes.LoadSceneAsync(1);
    ASSERT_NE(load, nullptr);
    int completions = 0;
    load->completed.Add([&](AsyncOperation*) { ++completions; });
    std::vector<float> progress;
    while (!load->isDone()) {
        world.StepFrame();
        progress.push_back(load->progress());
    }
    // Progress is sampled after each step, so the last sample comes from the frame that finished
    // the load.
    EXPECT_GE(progress.size(), 3u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scenes.GetActiveScene()->name(), "Second");
    EXPECT_EQ(scenes.GetActiveScene()->buildIndex(), 1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_NE(GameObject::Find("second object"), nullptr);
}

TEST_F(SceneTest, HeldActivationWaitsAtNinetyPercent) {
    AsyncOperation* load = world.engine().Scenes().LoadSceneAsync("Second");
    // Cleared before the first step, so no frame can activate the scene; even 20 frames then leave
    // progress at 0.9.
    load->allowSceneActivation = false;
    world.StepFrames(20);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    load->allowSceneActivation = true;
    world.StepFrame();
    EXPECT_TRUE(load->isDone());
}

TEST_F(SceneTest, UnknownScenesAreReportedAsFailures) {
    EXPECT_EQ(world.engine().Scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(world.log().ContainsError("Nowhere"));
}

}  // namespace
}  // namespace engine

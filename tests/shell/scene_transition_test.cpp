/*
 * Drives SceneTransition between three empty registered scenes and watches which cover freezes,
 * when it lifts and what progress is reported. The fixture builds one persistent root with a
 * standard and a meta cover, each with its own small animator controller. Go requests a scene and
 * steps the world until that scene is active; the tests then step further to let the cover finish.
 * Progress values arrive through a static callback and collect in a vector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "shell/quellon_scene_manager.h"
#include "shell/scene_transition.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// Idle until "Translate"; then a one-second clip with `AnimEvent` at its middle, back to Idle.
std::shared_ptr<const AnimatorController> CoverController() {
    AnimatorControllerDef def;
    def.parameters.push_back({"Translate", AnimatorParameterType::Trigger});
    AnimatorLayerDef layer;
    AnimatorStateDef idle = MakeState("Idle", 1.f, true);
    AnimatorStateDef translate = MakeState("Translate", 1.f);
    translate.events.push_back({0.5f, "AnimEvent", std::monostate{}});
    layer.states = {idle, translate};
    AnimatorTransitionDef close = MakeTransition("Idle", "Translate");
    // The trigger is the sole way out of Idle, so a cover stays at rest until a transition asks
    // for it.
    close.conditions.push_back({"Translate", AnimatorConditionMode::If, 0.f});
    AnimatorTransitionDef lift = MakeTransition("Translate", "Idle");
    // With no condition of its own, the way back depends on exit time: the clip has to play on
    // before Idle returns. An animator held in mid-clip therefore stays in Translate.
    lift.hasExitTime = true;
    layer.transitions = {close, lift};
    def.layers.push_back(layer);
    return AnimatorController::Build(def);
}

class SceneTransitionTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        auto& scenes = world.engine().Scenes();
        for (auto scene : {QuellonScene::Opening, QuellonScene::MetaScene, QuellonScene::Game})
            scenes.Register(std::string(SceneName(scene)), BuildIndex(scene), [] {});
        GameObject* root = GameObject::Create("SceneTransition");
        // The covers are children of this root, so keeping the root across loads keeps them and
        // the pointers below valid while scenes are replaced.
        DontDestroyOnLoad(root);
        transition = root->AddComponent<SceneTransition>();
        transition->StandartTransition = MakeCover("Standard", root);
        transition->MetaTransition = MakeCover("Meta", root);
        progressKey = QuellonSceneManager::OnProgressChangedCallback.Add(
            [this](float value) { progress.push_back(value); });
    }
    // The callback list is static and the handler captures this fixture, so it has to be removed
    // before the fixture goes away.
    void TearDown() override { QuellonSceneManager::OnProgressChangedCallback.Remove(progressKey); }

    Transition* MakeCover(const char* name, GameObject* parent) {
        // The controller and the Animator reference are assigned inside the construction bracket,
        // so both are set when construction ends.
        world.engine().BeginConstruction();
        GameObject* cover = GameObject::Create(name, parent->transform());
        auto* animator = cover->AddComponent<Animator>();
        animator->controller = CoverController();
        auto* result = cover->AddComponent<Transition>();
        result->Animator = animator;
        world.engine().EndConstruction();
        return result;
    }
    // Returns as soon as the scene is active, which can be before the cover has lifted. The wait
    // is bounded by 300, and callers check the outcome themselves.
    void Go(QuellonScene scene, bool force = false) {
        transition->TranslateScene(scene, true, std::nullopt, force);
        world.RunUntil([&] { return Active() == SceneName(scene); }, 300);
    }
    std::string Active() { return world.engine().Scenes().GetActiveScene()->name(); }
    // Compares whole log lines, so a longer scene name that starts with the same text is not
    // counted.
    int Loads(std::string_view name) {
        int count = 0;
        for (const auto& line : world.log().Texts())
            if (line == "Loading Scene => " + std::string(name)) ++count;
        return count;
    }

    SceneTransition* transition = nullptr;
    std::vector<float> progress;
    HandlerKey progressKey;
};

TEST_F(SceneTransitionTest, CoversAreChosenByTheSceneLeftAndGameWaitsForBootCompleted) {
    Go(QuellonScene::Game);  // from the start scene: standard cover
    EXPECT_EQ(Active(), "Game");
    EXPECT_TRUE(transition->StandartTransition->IsFrozen());
    // Two seconds is twice the clip length, so a cover that is still frozen is really being held
    // and not just unfinished.
    world.StepSeconds(2.f);
    EXPECT_TRUE(transition->StandartTransition->IsFrozen());  // only the level lets it lift
    transition->StandartTransition->BootCompleted();
    transition->MetaTransition->BootCompleted();  // not frozen: untouched
    EXPECT_FALSE(transition->StandartTransition->IsFrozen());
    EXPECT_EQ(transition->MetaTransition->Animator->speed, 1.f);

    // One second is a full clip, enough for the lift to end and the animator to be back in Idle
    // before the next trigger.
    world.StepSeconds(1.f);
    Go(QuellonScene::MetaScene);  // from Game: standard cover again, lifts on load
    world.StepFrames(2);
    EXPECT_FALSE(transition->StandartTransition->IsFrozen());

    world.StepSeconds(1.f);
    Go(QuellonScene::Game);  // from MetaScene: the meta cover
    EXPECT_TRUE(transition->MetaTransition->IsFrozen());
    EXPECT_FALSE(transition->StandartTransition->IsFrozen());
}

TEST_F(SceneTransitionTest, ProgressRunsToFortyFiveThenOneValueFromNinetyToNinetyNine) {
    Go(QuellonScene::MetaScene);
    // At least two values are needed, so that the loop checks one or more early values apart from
    // the last.
    ASSERT_GE(progress.size(), 2u);
    for (std::size_t i = 0; i + 1 < progress.size(); ++i) EXPECT_LE(progress[i], 45.f);
    EXPECT_GE(progress.back(), 90.f);
    EXPECT_LE(progress.back(), 99.f);
    // The round trip through int shows that the last value is whole: 93 stays 93, while 93.5 would
    // come back as 93 and fail.
    EXPECT_EQ(progress.back(), static_cast<float>(static_cast<int>(progress.back())));
}

TEST_F(SceneTransitionTest, EachMenuLoadRestoresTheCoverOnce) {
    Go(QuellonScene::MetaScene);
    world.StepSeconds(1.f);
    Go(QuellonScene::Opening, true);  // forced meta cover
    world.StepSeconds(1.f);
    Go(QuellonScene::MetaScene);
    world.StepSeconds(1.f);
    EXPECT_EQ(Loads("MetaScene"), 2);
    EXPECT_FALSE(transition->StandartTransition->IsFrozen());
    EXPECT_FALSE(transition->MetaTransition->IsFrozen());
    // A restore handler that outlived its load would run again on a later one, so the list has to
    // be empty after three loads.
    EXPECT_EQ(QuellonSceneManager::OnSceneLoadCompleted.Count(), 0u);  // no handler left behind
}

TEST_F(SceneTransitionTest, ANoneTargetLoadsNothingAndLeavesTheCoverClosed) {
    // The cover closes before the target matters, and with no scene loaded nothing arrives to lift
    // it again.
    transition->TranslateScene(QuellonScene::None, true, std::nullopt, false);
    world.StepSeconds(2.f);
    EXPECT_TRUE(transition->StandartTransition->IsFrozen());
    EXPECT_TRUE(world.log().Contains("Loading Scene => None"));
    EXPECT_FALSE(world.log().Contains("Loading Scene => 1111111"));
}

}  // namespace
}  // namespace game

/*
 * Checks how a match starts when a `Level` already stands in the scene, and which level a saved
 * number stands for. In the first test the installer finds the standing level, wakes its inactive
 * child, puts the manager in test mode and reports completion in a later frame, while the asset
 * loader beside it is left unused. The second test needs no scene, as the mapping is a static
 * function.
 */
#include "arena/match/game_installer.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "arena/match/game_manager.h"
#include "arena/match/handle_level_asset_reference.h"
#include "arena/match/level.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/render_settings.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using GameInstallerTest = engine::testing::WorldTest;

TEST_F(GameInstallerTest, StandingLevelBootsInTestModeWithoutTheLoader) {
    GameManager* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameObject* child = nullptr;
    HandleLevelAssetReference* loader = nullptr;
    GameInstaller* installer = nullptr;
    // The level is made before the installer, and the installer's manager and child are set up
    // after `AddComponent`. The checks below rely on the installer starting only once this builder
    // has returned, or it would find neither.
    const Prefab scene{"Scene", [&](Transform*) {
                           GameObject::Create("Level")->AddComponent<Level>();
                           GameObject* root = GameObject::Create("GameInstaller");
                           loader = root->AddComponent<HandleLevelAssetReference>();
                           installer = root->AddComponent<GameInstaller>();
                           installer->GameManager = manager;
                           child = GameObject::Create("Match", root->transform());
                           child->SetActive(false);
                           return root;
                       }};
    int raised = 0;
    world.log().Clear();
    EXPECT_EQ(RenderSettings::current().shadowProjection, ShadowProjection::CloseFit);
    Instantiate(scene);
    EXPECT_EQ(RenderSettings::current().shadowProjection, ShadowProjection::StableFit);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_TRUE(manager->isTestMode);
    EXPECT_TRUE(world.log().Contains("Level in place: loading covers lift"));
    // Subscribing after `Instantiate` is still in time, because the event waits for the next
    // frame. The three further frames show that it isn't raised again.
    installer->OnLoadcompleted.Add([&] { ++raised; });
    EXPECT_EQ(raised, 0);
    world.StepFrame();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(installer->Level);
    world.StepFrames(3);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(loader->onLevelSpawn.Empty());
}

TEST_F(GameInstallerTest, ResourceLevelsLoopOverFourToSix) {
    const std::map<int, int> mapped = {{1, 1}, {5, 5},  {6, 6},  {7, 4},  {8, 5},
                                       {9, 6}, {12, 6}, {13, 4}, {14, 5}, {0, 1}};
    // Up to 6 a number stands for itself; beyond that 4, 5, 6 repeat. Saved 14 is 7 past the first
    // looped number, 7 % 3 = 1, hence level 5. Saved 0 is raised to 1.
    for (const auto& [saved, level] : mapped)
        EXPECT_EQ(GameInstaller::ResourceLevelNumber(saved), level) << saved;
}

}  // namespace
}  // namespace game

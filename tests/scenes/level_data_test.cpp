// Checks over the shipped level and environment files: what a level designer can get wrong
// without any code noticing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "arena/match/level.h"
#include "engine/assets/catalogue.h"
#include "engine/core/game_object.h"
#include "engine/io/json.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/level_builder.h"
#include "tests/support/test_world.h"

namespace scenes {
namespace {

using engine::Json;

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

// Reads the `.json` files directly inside the levels folder, without descending into subfolders.
// The directory order is unspecified, so the tests name a level by its key and not by its
// position.
std::vector<Json> LevelFiles() {
    std::vector<Json> levels;
    for (const auto& entry :
         std::filesystem::directory_iterator(LevelBuilder::AssetsDir() / "levels"))
        if (entry.path().extension() == ".json") levels.push_back(ReadJson(entry.path()));
    return levels;
}

// Positions are stored as [x, y, z]; elements 0 and 2 are read and the height is ignored. [0, 0,
// 0] and [3, 9, 4] are therefore 5 apart.
float Distance2D(const Json& a, const Json& b) {
    return std::hypot(a.at(0).get<float>() - b.at(0).get<float>(),
                      a.at(2).get<float>() - b.at(2).get<float>());
}

/// Half the diagonal of a footprint: the reach of a box in the ground plane however it is turned
/// (obstacles are turned toward the arena's centre).
float Reach(float width, float depth) {
    // A box 6 wide and 8 deep reaches hypot(3, 4) = 5 from its centre.
    return std::hypot(width / 2, depth / 2);
}

TEST(LevelDataTest, NoPileNorBrickReachesIntoAnObstacle) {
    const float brickReach =
        Reach(game::Level::kLooseBrickScale.x, game::Level::kLooseBrickScale.z);
    const std::vector<Json> levels = LevelFiles();
    // Without this floor, an empty or half-filled folder would let the loops below pass with
    // nothing checked.
    ASSERT_GE(levels.size(), 7u);
    for (const Json& level : levels) {
        // Obstacles may be left out of a level, but `piles` is read with `at`, so a level without
        // that key fails the test.
        for (const Json& obstacle : level.value("obstacles", Json::array())) {
            const Json& size = obstacle.at("size");
            const float reach = Reach(size.at(0).get<float>(), size.at(2).get<float>());
            for (const Json& pile : level.at("piles")) {
                SCOPED_TRACE(level.at("key").get<std::string>() + " pile at " +
                             pile.at("center").dump() + ", obstacle at " +
                             obstacle.at("center").dump());
                // The pile counts as a circle, with radius 2 when the file gives none. Against a 6
                // by 8 obstacle the centres must be more than 2 + 5 = 7 apart; exactly 7 fails.
                EXPECT_GT(Distance2D(pile.at("center"), obstacle.at("center")),
                          pile.value("radius", 2.f) + reach);
                // Bricks are measured one by one from their own positions, since nothing here ties
                // them to the pile's radius.
                for (const Json& brick : pile.at("bricks"))
                    EXPECT_GT(Distance2D(brick, obstacle.at("center")), brickReach + reach)
                        << brick.dump();
            }
        }
    }
}

TEST(LevelDataTest, NoEnemyWearsTheHerosColourNorOneCloseToIt) {
    const engine::Color hero = LevelBuilder::kHeroColor;
    for (const Json& level : LevelFiles()) {
        // Active and inactive enemies go into one list, so a fighter that starts the match
        // switched off is held to the same rule.
        std::vector<Json> enemies = level.value("enemies", Json::array());
        for (const Json& enemy : level.value("inactiveEnemies", Json::array()))
            enemies.push_back(enemy);
        for (const Json& enemy : enemies) {
            SCOPED_TRACE(level.at("key").get<std::string>() + " " + enemy.at("color").dump());
            const Json& c = enemy.at("color");
            // Straight-line distance over red, green and blue, with alpha left out. A difference
            // of 0.2 in all three channels gives about 0.346 and fails; 0.21 gives about 0.364 and
            // passes.
            const float distance =
                std::hypot(c.at(0).get<float>() - hero.r, c.at(1).get<float>() - hero.g,
                           c.at(2).get<float>() - hero.b);
            EXPECT_GT(distance, 0.35f);
        }
    }
}

TEST(LevelDataTest, EnvironmentPropsStandOnTheirGroundOutsideEveryArena) {
    engine::testing::TestWorld world;
    LevelBuilder::RegisterAll(LevelBuilder::AssetsDir());
    // Half the longest ground side over all levels, so one square covers every arena. Grounds of
    // 40 by 60 and 50 by 50 give 30.
    float arenaHalf = 0.f;
    for (const Json& level : LevelFiles())
        arenaHalf = std::max({arenaHalf, level.at("ground").at(0).get<float>() / 2,
                              level.at("ground").at(1).get<float>() / 2});
    for (int zone = 1; zone <= 11; ++zone) {
        const std::string key = "ENV" + std::to_string(zone);
        engine::GameObject* environment = nullptr;
        engine::Catalogue::InstantiateAsync(key, nullptr,
                                            [&](engine::GameObject* made) { environment = made; });
        // The callback fills `environment`, so a frame has to pass before the pointer is checked.
        world.StepFrame();
        ASSERT_NE(environment, nullptr) << key;
        std::vector<engine::MeshRenderer*> renderers;
        environment->GetComponentsInChildren(renderers);
        int props = 0;
        for (const engine::MeshRenderer* renderer : renderers) {
            if (renderer->gameObject()->name != "Prop") continue;
            ++props;
            SCOPED_TRACE(key + " prop " + std::to_string(props));
            const engine::Bounds bounds = renderer->bounds();
            EXPECT_NEAR(bounds.min().y, LevelBuilder::kEnvironmentGroundTop, 0.01f);
            // Being wholly past one side of the square is enough. With a half side of 30, a prop
            // spanning x from 31 to 35 is outside whatever its z.
            const bool outside = bounds.min().x > arenaHalf || bounds.max().x < -arenaHalf ||
                                 bounds.min().z > arenaHalf || bounds.max().z < -arenaHalf;
            EXPECT_TRUE(outside) << bounds.center.x << ", " << bounds.center.z;
            const float far = std::max(std::hypot(bounds.min().x, bounds.min().z),
                                       std::hypot(bounds.max().x, bounds.max().z));
            EXPECT_LT(far, LevelBuilder::kEnvironmentGroundRadius);
        }
        // Props are recognised by object name alone, so a zone where none matched would otherwise
        // pass unchecked.
        EXPECT_GT(props, 0) << key;
    }
}

}  // namespace
}  // namespace scenes

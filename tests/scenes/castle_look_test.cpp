// Draws the castle at each of its six levels, a fighter carrying bricks, and a match in which the
// hero feeds its castle, and checks what shows: each level bigger than the one before, the
// carried bricks one by one, the fed castle grown on screen.
#include <gtest/gtest.h>

#include <vector>

#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/castles/castle.h"
#include "arena/match/game_manager.h"
#include "arena/match/layer_table.h"
#include "arena/match/level.h"
#include "arena/pickups/block.h"
#include "engine/core/objects.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/light.h"
#include "engine/render/range_ring.h"
#include "scenes/actor_rig.h"
#include "scenes/castle_prefab.h"
#include "scenes/level_builder.h"
#include "scenes/scene_list.h"
#include "shell/kestrane.h"
#include "shell/simple_block_pool.h"
#include "tests/scenes/arena_look_test.h"

// The system's D-Bus library keeps an allocation for the process's life once a window opened.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus\n";
}

namespace scenes {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector3;

class CastleLookTest : public ArenaLookTest {
protected:
    void SetUp() override {
        game::LayerTable::Apply();
        GameObject::Create("SimpleBlockPool")->AddComponent<game::SimpleBlockPool>()->ObjectPooled =
            &LevelBuilder::BrickPrefab();
        GameObject::Create("Sun")->AddComponent<engine::Light>();
    }
    /// A fighter carrying `bricks` bricks from the pool.
    game::Enemy* MakeFighter(int bricks) {
        GameObject* body = GameObject::Create("Fighter");
        body->transform()->SetPosition({0, 1, 0});
        auto* renderer = body->AddComponent<engine::MeshRenderer>();
        renderer->primitive = engine::PrimitiveType::Capsule;
        auto* fighter = body->AddComponent<game::Enemy>();
        fighter->color = Color{0.2f, 0.4f, 1.f, 1.f};
        ActorRig::Fit(*fighter);
        for (int i = 0; i < bricks; ++i) {
            GameObject* brick = game::SimpleBlockPool::Spawn(
                nullptr, {2, 0.1f, 0}, engine::Quaternion::identity, nullptr, false);
            brick->SetActive(true);
            auto* block = brick->GetComponent<game::Block>();
            fighter->Collect(block->collider.Get(), block);
        }
        return fighter;
    }
    /// Share of the picture that is not sky.
    static double Built(const engine::testing::PngImage& image) {
        int hits = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                hits += engine::testing::Near(image.At(x, y), kSky, 12) ? 0 : 1;
        return static_cast<double>(hits) / (image.width * image.height);
    }

    static constexpr Color32 kSky{140, 191, 242, 255};
};

TEST_F(CastleLookTest, EachLevelLooksBiggerThanTheOneBefore) {
    OPEN_WINDOW_OR_SKIP(270, 480);
    game::Enemy* owner = MakeFighter(0);
    owner->transform()->SetPosition({0, 1, -30});
    engine::Camera* camera = MakeCamera("Camera", Vector3::zero, Color{0.55f, 0.75f, 0.95f, 1.f});
    // Far apart, so each shot holds one castle.
    const auto spot = [](int i) { return Vector3{100.f * static_cast<float>(i), 0, 0}; };
    const float counts[] = {10.f, 50.f, 100.f, 150.f, 200.f, 270.f};
    for (int i = 0; i < game::Castle::kLevels; ++i) {
        game::Castle* castle =
            CastlePrefab::Build("Castle", nullptr, spot(i), Color{0.9f, 0.2f, 0.2f, 1.f});
        castle->ActorBelong = owner;
        castle->StackCount = counts[i];
        castle->calculate(false);
        castle->EnableCastle(false);
    }
    world.StepSeconds(0.6f);  // the new models are up
    double previous = 0.0;
    for (int i = 0; i < game::Castle::kLevels; ++i) {
        camera->transform()->SetPosition(spot(i) + Vector3{0, 12, -22});
        camera->transform()->LookAt(spot(i) + Vector3{0, 2.5f, 0});
        const engine::testing::PngImage image = Shoot();
        ASSERT_GT(image.width, 0);
        const double built = Built(image);
        EXPECT_GT(built, previous * 1.1) << "level " << i + 1;
        previous = built;
    }
}

TEST_F(CastleLookTest, ItsSeeThroughGroundLayersLieClearOfTheFloor) {
    // On the floor's own height a see-through layer fights it for depth: streaks of bare floor.
    const Vector3 at{4.f, 0.f, -3.f};
    game::Castle* castle = CastlePrefab::Build("Castle", nullptr, at, Color{0.9f, 0.2f, 0.2f, 1.f});
    std::vector<engine::RangeRing*> rings;
    castle->gameObject()->GetComponentsInChildren(rings, true);
    ASSERT_GE(rings.size(), 3u);
    for (const engine::RangeRing* ring : rings)
        EXPECT_GE(ring->transform()->position().y - at.y, 0.005f) << ring->gameObject()->name;
}

TEST_F(CastleLookTest, CarriedBricksShowOneByOne) {
    OPEN_WINDOW_OR_SKIP();
    MakeFighter(12);
    world.StepSeconds(0.5f);
    engine::Camera* camera = MakeCamera("Camera", {6, 3, -3}, Color{0.55f, 0.75f, 0.95f, 1.f});
    camera->transform()->LookAt(Vector3{0, 2, -0.6f});
    const engine::testing::PngImage image = Shoot();
    ASSERT_GT(image.width, 0);
    // Up the stack's lit side: brick faces and the dark seams between them alternate.
    int bricks = 0;
    bool onBrick = false;
    const int x = image.width * 42 / 100;  // the lit side of the stack
    for (int y = image.height - 1; y >= 0; --y) {
        const Color32 pixel = image.At(x, y);
        const bool blue = pixel.r < 100 && pixel.b > 180;
        if (blue && !onBrick) ++bricks;
        onBrick = blue;
    }
    EXPECT_EQ(bricks, 12);
}

TEST_F(CastleLookTest, HeroFeedingItsCastleInAMatchRaisesItOnScreen) {
    OPEN_WINDOW_OR_SKIP();
    StartMatch();
    game::Hero* hero = game::Hero::Singleton();
    game::Level* level = game::Level::Singleton();
    game::Castle* castle = hero->Castles[0].Get();
    const Vector3 home = castle->transform()->position();
    // Both shots through the overview camera: the gameplay camera would follow the hero.
    engine::Camera::main()->GetComponent<engine::CameraBrain>()->SetEnabled(false);
    // Stone-coloured pixels in a box over the keep: the castle's walls and towers.
    const Vector3 low = engine::Camera::main()->WorldToViewportPoint(home);
    const Vector3 high = engine::Camera::main()->WorldToViewportPoint(home + Vector3{0, 6, 0});
    const auto stone = [&](const engine::testing::PngImage& image) {
        const double half = (high.y - low.y) * 0.8;
        int hits = 0;
        for (int y = static_cast<int>((1.0 - high.y - half) * image.height);
             y < static_cast<int>((1.0 - low.y + half * 0.3) * image.height); ++y)
            for (int x = static_cast<int>((low.x - half) * image.width);
                 x < static_cast<int>((low.x + half) * image.width); ++x) {
                if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
                const Color32 p = image.At(x, y);
                const int warm = int{p.r} - int{p.b};
                hits += p.r > 110 && std::abs(int{p.r} - int{p.g}) < 20 && warm >= 4 && warm < 45;
            }
        return hits;
    };
    const engine::testing::PngImage before = Shoot();

    while (hero->BackStack.size() < 21 && !level->ActiveBlocks.empty()) {
        const Vector3 brick = level->ActiveBlocks.front()->position();
        hero->transform()->SetPosition({brick.x, hero->transform()->position().y, brick.z});
        world.StepFrames(2);
    }
    hero->transform()->SetPosition({home.x + 2.f, hero->transform()->position().y, home.z});
    ASSERT_TRUE(world.RunUntil([&] { return castle->castleIndex == 1; }, 600));
    world.StepSeconds(1.2f);
    const engine::testing::PngImage after = Shoot();
    EXPECT_GT(stone(after), stone(before) * 1.2);
}

}  // namespace
}  // namespace scenes

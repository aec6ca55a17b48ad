// Draws the six castle levels in a row and a fighter carrying bricks, and checks that each level
// looks bigger than the one before and that the carried bricks show one by one.
#include <gtest/gtest.h>

#include <vector>

#include "arena/actors/enemy.h"
#include "arena/castles/castle.h"
#include "arena/pickups/block.h"
#include "engine/core/objects.h"
#include "engine/render/light.h"
#include "scenes/actor_rig.h"
#include "scenes/castle_prefab.h"
#include "scenes/layer_table.h"
#include "scenes/level_builder.h"
#include "shell/simple_block_pool.h"
#include "tests/engine/app/window_test_fixture.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector3;

class CastleLookTest : public engine::testing::WindowTest {
protected:
    static constexpr float kSpacing = 9.f;

    void SetUp() override {
        LayerTable::Apply();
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
    OPEN_WINDOW_OR_SKIP();
    game::Enemy* owner = MakeFighter(0);
    owner->transform()->SetPosition({0, 1, -30});
    engine::Camera* camera = MakeCamera("Camera", {0, 12, -22}, Color{0.55f, 0.75f, 0.95f, 1.f});
    camera->transform()->LookAt(Vector3{0, 2.5f, 0});
    const float counts[] = {10.f, 50.f, 100.f, 150.f, 200.f, 270.f};
    double previous = 0.0;
    for (int i = 0; i < game::Castle::kLevels; ++i) {
        game::Castle* castle =
            CastlePrefab::Build("Castle", nullptr, Vector3::zero, Color{0.9f, 0.2f, 0.2f, 1.f});
        castle->ActorBelong = owner;
        castle->StackCount = counts[i];
        castle->calculate(false);
        castle->EnableCastle(false);
        world.StepSeconds(0.6f);  // the new model is up
        const engine::testing::PngImage image = Shoot();
        ASSERT_GT(image.width, 0);
        const double built = Built(image);
        EXPECT_GT(built, previous * 1.1) << "level " << i + 1;
        previous = built;
        engine::Destroy(castle->gameObject());
        world.StepFrame();
    }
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

}  // namespace
}  // namespace scenes

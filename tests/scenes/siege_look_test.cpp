// Draws a match in which the hero's built ballista lobs a brick at a rival castle while the hero's
// castle archers shoot at a rival in their circle, and checks that the ballista's frame and the
// shots show; and one in which the hero has started its ballista, seen through the widest match
// camera, and checks that the ballista's drop circle shows how far the build has come in a way the
// castle's circles do not.
#include <gtest/gtest.h>

#include <string>

#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/actors/projectile.h"
#include "arena/camera_input/camera_manager.h"
#include "arena/camera_input/joystick_controller.h"
#include "arena/castles/archer.h"
#include "arena/castles/balista.h"
#include "arena/castles/castle.h"
#include "arena/match/game_manager.h"
#include "arena/match/layer_table.h"
#include "arena/match/level.h"
#include "arena/pickups/block.h"
#include "engine/core/objects.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "scenes/ballista_ring.h"
#include "scenes/camera_rig.h"
#include "scenes/level_builder.h"
#include "scenes/scene_list.h"
#include "shell/kestrane.h"
#include "shell/simple_block_pool.h"
#include "tests/scenes/arena_look_test.h"

namespace scenes {
namespace {

using engine::Color32;
using engine::Vector3;

class SiegeLookTest : public ArenaLookTest {
protected:
    int Logged(const std::string& prefix) const {
        int count = 0;
        for (const auto& line : world.log().Lines())
            if (line.text.rfind(prefix, 0) == 0) ++count;
        return count;
    }
    /// Pixels within `radius` (a share of the picture's height) of `point`'s place on screen
    /// whose colour is near `color`.
    static int Around(const engine::testing::PngImage& image, const Vector3& point, double radius,
                      Color32 color) {
        const Vector3 at = engine::Camera::main()->WorldToViewportPoint(point);
        const int cx = static_cast<int>(at.x * image.width);
        const int cy = static_cast<int>((1.0 - at.y) * image.height);
        const int r = static_cast<int>(radius * image.height);
        int hits = 0;
        for (int y = cy - r; y < cy + r; ++y)
            for (int x = cx - r; x < cx + r; ++x)
                if (x >= 0 && y >= 0 && x < image.width && y < image.height)
                    hits += engine::testing::Near(image.At(x, y), color, 40) ? 1 : 0;
        return hits;
    }
    /// The picture's pixel under `point`.
    static Color32 At(const engine::testing::PngImage& image, const Vector3& point) {
        const Vector3 at = engine::Camera::main()->WorldToViewportPoint(point);
        return image.At(static_cast<int>(at.x * image.width),
                        static_cast<int>((1.0 - at.y) * image.height));
    }
    /// The hero's castle at level 4, its ballista open.
    game::Balista* OpenBallista() {
        game::Castle* castle = game::Hero::Singleton()->Castles[0].Get();
        castle->StackCount = 125.f;
        castle->calculate(false);
        castle->EnableCastle(false);
        return castle->Balista.Get();
    }
    /// `count` bricks from the pool on the hero's back.
    static void Carry(int count) {
        game::Hero* hero = game::Hero::Singleton();
        for (int i = 0; i < count; ++i) {
            engine::GameObject* brick =
                game::SimpleBlockPool::Spawn(nullptr, hero->transform()->position(),
                                             engine::Quaternion::identity, nullptr, false);
            brick->SetActive(true);
            auto* block = brick->GetComponent<game::Block>();
            hero->Collect(block->collider.Get(), block);
        }
    }
};

TEST_F(SiegeLookTest, ABuiltBallistaShootsWhileTheCastleArchersAim) {
    OPEN_WINDOW_OR_SKIP();
    StartMatch();
    game::Hero* hero = game::Hero::Singleton();
    game::Level* level = game::Level::Singleton();
    game::Castle* castle = hero->Castles[0].Get();
    castle->StackCount = 125.f;
    castle->calculate(false);
    castle->EnableCastle(false);
    game::Balista* balista = castle->Balista.Get();
    ASSERT_NE(balista, nullptr);
    ASSERT_TRUE(balista->isInitialized);

    // The hero stands still once the finger has left the stick.
    if (game::JoystickController* stick = game::JoystickController::singleton.Get())
        stick->isStop = true;
    // Bricks from the ground, poured into the ballista until it is built.
    const Vector3 site = balista->transform()->position();
    for (int round = 0; round < 4 && !balista->isActiveted; ++round) {
        for (std::size_t i = 0; hero->BackStack.size() < 12 && i < 100; ++i) {
            const Vector3 brick = level->ActiveBlocks[i % level->ActiveBlocks.size()]->position();
            hero->transform()->SetPosition({brick.x, hero->transform()->position().y, brick.z});
            world.StepFrames(2);
        }
        hero->transform()->SetPosition({site.x + 0.5f, hero->transform()->position().y, site.z});
        world.RunUntil([&] { return balista->isActiveted || hero->BackStack.empty(); }, 600);
    }
    ASSERT_TRUE(balista->isActiveted);

    // A rival walks into the castle's attack circle; the ballista aims at the richest rival castle.
    game::Enemy* rival = level->Enemies.front().Get();
    rival->gameObject()->SetActive(true);
    if (rival->agent) rival->agent->SetEnabled(false);
    const Vector3 home = castle->transform()->position();
    rival->transform()->SetPosition(home + Vector3{2.5f, 0, 2.5f});
    ASSERT_TRUE(world.RunUntil([&] { return Logged("Balista fire => ") > 0; }, 600));
    world.StepFrames(20);
    const engine::testing::PngImage image = Shoot();
    Keep("ballista_built.png");

    bool archerAims = false;
    for (const game::Archer* archer : castle->Archers(false))
        archerAims = archerAims || archer->TargetedEnemy.Get() == rival;
    EXPECT_TRUE(archerAims);
    // The frame's bow arm and rail in wood and the hero's colour beside the keep.
    const Color32 wood{128, 84, 46, 255};
    EXPECT_GT(Around(image, site + Vector3{0, 1, 0}, 0.04, wood), 10);
    EXPECT_FALSE(engine::FindObjectsOfType<game::Projectile>().empty() &&
                 Logged("Arrow hit => ") == 0)
        << "no arrow in the air nor landed";
}

TEST_F(SiegeLookTest, TheBallistasDropCircleShowsItsBuildUnlikeTheCastlesCircles) {
    OPEN_WINDOW_OR_SKIP();
    StartMatch();
    game::Hero* hero = game::Hero::Singleton();
    game::Castle* castle = hero->Castles[0].Get();
    game::Balista* balista = OpenBallista();
    ASSERT_NE(balista, nullptr);
    // The rivals wait far off, out of the picture.
    for (const auto& rival : game::Level::Singleton()->Enemies) {
        if (rival->agent) rival->agent->SetEnabled(false);
        rival->transform()->SetPosition({0, rival->transform()->position().y, -60});
    }
    if (game::JoystickController* stick = game::JoystickController::singleton.Get())
        stick->isStop = true;

    // What the hero carries and six bricks more, poured from where only the ballista's circle
    // reaches.
    const Vector3 site = balista->transform()->position();
    const Vector3 home = castle->transform()->position();
    const float y = hero->transform()->position().y;
    hero->transform()->SetPosition({site.x - 1.2f, y, site.z});
    Carry(6);
    ASSERT_TRUE(world.RunUntil([&] { return hero->BackStack.empty(); }, 600));
    const int count = balista->StackCount;
    ASSERT_GE(count, 6);
    ASSERT_LT(count, BallistaRing::kTiles);
    ASSERT_EQ(castle->StackCount, 125.f);
    // The hero steps to the castle's far side; the widest match camera settles on it.
    hero->transform()->SetPosition({home.x + 6.f, y, home.z});
    game::CameraManager::Singleton()->SetCameraDistance(CameraRig::kDistances.back());
    world.StepSeconds(3.f);
    const engine::testing::PngImage image = Shoot();
    Keep("ballista_ring.png");

    // The ring fills from the tile nearest the camera; the last one is still to pour.
    const BallistaRing* ring = balista->GetComponentInChildren<BallistaRing>();
    ASSERT_NE(ring, nullptr);
    const auto tile = [&](std::size_t i) { return ring->tiles()[i]->bounds().center; };
    const Color32 full = At(image, tile(0));
    const Color32 empty = At(image, tile(ring->tiles().size() - 1));
    EXPECT_TRUE(engine::testing::Near(empty, {255, 255, 255, 255}, 30));
    EXPECT_GT(int{full.g} - std::max(full.r, full.b), 100) << "not the hero's green";
    constexpr int kSame = 12;
    int shown = 0;
    for (std::size_t i = 0; i < ring->tiles().size(); ++i) {
        const bool poured = static_cast<int>(i) < count;
        const Color32 pixel = At(image, tile(i));
        // Some of the ring lies under the keep: a tile shows its own state or is hidden.
        const bool wrong = engine::testing::Near(pixel, poured ? empty : full, kSame);
        EXPECT_FALSE(wrong) << "tile " << i;
        shown += engine::testing::Near(pixel, poured ? full : empty, kSame) ? 1 : 0;
    }
    EXPECT_GE(shown, 10);

    // The castle's own drop circle, where the keep does not hide it and the ballista's does not
    // reach, shows neither.
    const engine::SphereCollider& drop = *castle->Dropcollider;
    const float radius = drop.radius() * drop.transform()->lossyScale().x;
    const float clear =
        balista->DropCollider->radius() * balista->DropCollider->transform()->lossyScale().x + 0.4f;
    int samples = 0;
    for (int i = 0; i <= 12; ++i) {
        const float angle = engine::Mathf::PI * (0.5f + static_cast<float>(i) / 12.f);
        const Vector3 point = home + Vector3{std::sin(angle), 0.f, std::cos(angle)} * radius;
        if ((point - site).magnitude() < clear) continue;
        const Color32 pixel = At(image, point);
        EXPECT_FALSE(engine::testing::Near(pixel, full, kSame) ||
                     engine::testing::Near(pixel, empty, kSame))
            << "at " << angle;
        ++samples;
    }
    EXPECT_GE(samples, 6);
}

}  // namespace
}  // namespace scenes

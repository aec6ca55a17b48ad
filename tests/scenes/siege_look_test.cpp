// Draws a match in which the hero's built ballista lobs a brick at a rival castle while the hero's
// castle archers shoot at a rival in their circle, and checks that the ballista's frame and the
// shots show.
#include <gtest/gtest.h>

#include <string>

#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/actors/projectile.h"
#include "arena/camera_input/joystick_controller.h"
#include "arena/castles/archer.h"
#include "arena/castles/balista.h"
#include "arena/castles/castle.h"
#include "arena/match/game_manager.h"
#include "arena/match/layer_table.h"
#include "arena/match/level.h"
#include "engine/core/objects.h"
#include "engine/render/camera.h"
#include "scenes/level_builder.h"
#include "scenes/scene_list.h"
#include "shell/kestrane.h"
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

}  // namespace
}  // namespace scenes

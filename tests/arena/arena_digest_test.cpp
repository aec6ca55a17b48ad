/*
 * Builds one small arena per test and checks that its digest reacts to a moved brick, lost health
 * and a castle's stack, while an object outside the level leaves it alone. A frame is stepped
 * before the first hash is taken, and later hashes are compared with that one.
 */
#include "arena/match/arena_digest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/arena/arena_fixture.h"

namespace game {
namespace {

class ArenaDigestTest : public testing::ArenaTest {
protected:
    /// An enemy and the hero's side, one pile of two bricks.
    Level* MakeArena() {
        return MakeLevel([&](Level& level, Transform* root) {
            MakePlayerSide(level, root, {0, 0, -10}, {0, 0, -14});
            MakeEnemy(level, root, {10, 0, 10}, {10, 0, 14});
            MakeBalista(level, root, {13, 0, 14});
            MakePileRig(level, root);
            MakePile(level, {0, 0, 0}, {{0, 0.12f, 0}, {0.5f, 0.12f, 0}});
        });
    }
};

TEST_F(ArenaDigestTest, FollowsTheFightersCastlesAndBricksAndNothingElse) {
    Level* level = MakeArena();
    world.StepFrame();
    const std::uint64_t laidOut = ArenaDigest::Of(level);
    EXPECT_EQ(ArenaDigest::Of(level), laidOut);
    EXPECT_NE(laidOut, ArenaDigest::Of(nullptr));

    Transform* brick = level->ActiveBlocks[0].Get();
    const Vector3 spot = brick->position();
    // Both moves start from the saved spot, so the second one is 0.0001 off the original place and
    // not 0.0101.
    brick->SetPosition(spot + Vector3{0.01f, 0, 0});
    EXPECT_NE(ArenaDigest::Of(level), laidOut);
    brick->SetPosition(spot + Vector3{0.0001f, 0, 0});  // below a millimetre
    EXPECT_EQ(ArenaDigest::Of(level), laidOut);
    brick->SetPosition(spot);

    hero->CurrentHealth -= 2.f;
    EXPECT_NE(ArenaDigest::Of(level), laidOut);
    // Health goes back before the castle is touched, so the next difference can only come from
    // StackCount.
    hero->CurrentHealth += 2.f;
    level->PlayerCastle->StackCount = 3.f;
    EXPECT_NE(ArenaDigest::Of(level), laidOut);
    level->PlayerCastle->StackCount = 0.f;
    GameObject::Create("Bystander")->transform()->SetPosition({5, 0, 5});
    EXPECT_EQ(ArenaDigest::Of(level), laidOut);
}

TEST_F(ArenaDigestTest, TheLineCarriesResultTimeAndTheHashInHex) {
    Level* level = MakeArena();
    world.StepFrame();
    const std::string line = ArenaDigest::Line("Win", level);
    EXPECT_EQ(line.rfind("Arena digest => result=Win time=", 0), 0u) << line;
    // Sixteen zero-padded digits cover all 64 bits, so a hash of 0xab reads 00000000000000ab.
    EXPECT_NE(line.find(fmt::format("digest={:016x}", ArenaDigest::Of(level))), std::string::npos)
        << line;
}

}  // namespace
}  // namespace game

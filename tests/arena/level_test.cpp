/*
 * Builds small arenas from code and checks what a Level sets up on its first frame: who gets which
 * spot, castle and ballista, and which bricks lie on the ground. A test builds the arena, steps a
 * frame so the level can start, then reads its public state or calls it. Random choices are queued
 * through world.random() before the step that draws them. The refill tests add hidden and emptied
 * piles and start the match by hand to see when new bricks appear.
 */
#include "arena/match/level.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "arena/pickups/block.h"
#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "engine/physics/rigidbody.h"
#include "tests/arena/arena_fixture.h"

namespace game {
namespace {

class LevelTest : public testing::ArenaTest {
protected:
    /// Three enemies, each with a castle 4 m out from its spot and a ballista beside the castle,
    /// and the hero's side; one pile of `bricks` ground bricks.
    Level* MakeArena(int bricks = 3) {
        return MakeLevel([&](Level& level, Transform* root) {
            MakePlayerSide(level, root, {0, 0, -10}, {0, 0, -14});
            for (int i = 0; i < 3; ++i) {
                // Enemies stand at x 10, 20 and 30 with z 10, the hero at x 0 with z -10, so after
                // a shuffle z -10 marks the hero's old spot.
                const float x = 10.f * static_cast<float>(i + 1);
                MakeEnemy(level, root, {x, 1, 10}, {x, 0, 14});
                MakeBalista(level, root, {x + 3, 0, 14});
            }
            MakeBalista(level, root, {3, 0, -14});
            MakePileRig(level, root);
            std::vector<Vector3> positions;
            for (int i = 0; i < bricks; ++i)
                positions.push_back({0.1f * static_cast<float>(i % 10), 0.12f, 0.f});
            MakePile(level, {0, 0, 0}, positions);
        });
    }
    static Castle* HomeOf(const Actor& actor) { return actor.Castles.at(0).Get(); }
};

TEST_F(LevelTest, ShuffleKeepsEverySpotWithItsCastleAndHidesTheEnemies) {
    world.random().PushInt(2);  // hero takes enemy 3's spot
    world.random().PushInt(2);  // enemy 1 takes the hero's
    Level* level = MakeArena();
    world.StepFrame();

    // The lookup needs an exact z: a spot that is neither -10 nor 10 makes at() throw and fails
    // the test.
    const std::map<float, float> castleZOfSpotZ = {{-10.f, -14.f}, {10.f, 14.f}};
    EXPECT_FLOAT_EQ(hero->transform()->position().x, 30.f);
    EXPECT_FLOAT_EQ(hero->transform()->position().y, 0.f);  // its own height, not the enemy's
    EXPECT_EQ(HomeOf(*hero), level->PlayerCastle.Get());
    EXPECT_EQ(level->PlayerCastle->ActorBelong.Get(), hero);
    std::vector<Actor*> actors{hero};
    for (const Ref<Enemy>& enemy : level->Enemies) {
        actors.push_back(enemy.Get());
        EXPECT_FALSE(enemy->gameObject()->activeSelf());
        EXPECT_FALSE(HomeOf(*enemy)->gameObject()->activeSelf());
        EXPECT_EQ(HomeOf(*enemy)->Balista->ActorBelong.Get(), enemy.Get());
        // In this layout a castle's own ballista stands 3 m away and the next nearest 7 m (castle
        // at x 20, ballistas at 23 and 13), so 3.5 accepts just the right one.
        EXPECT_LT(Vector3::Distance(HomeOf(*enemy)->Balista->transform()->position(),
                                    HomeOf(*enemy)->transform()->position()),
                  3.5f);
    }
    EXPECT_FLOAT_EQ(level->Enemies[0]->transform()->position().z, -10.f);
    for (Actor* actor : actors) {
        const Vector3 spot = actor->transform()->position();
        const Vector3 castle = HomeOf(*actor)->transform()->position();
        EXPECT_FLOAT_EQ(castle.x, spot.x);
        EXPECT_FLOAT_EQ(castle.z, castleZOfSpotZ.at(spot.z));
    }
    for (const Ref<Balista>& balista : level->Balistas)
        EXPECT_FALSE(balista->gameObject()->activeSelf());
    EXPECT_EQ(HomeOf(*hero)->Balista->ActorBelong.Get(), hero);
    EXPECT_EQ(level->EnemyCount, 3);
    EXPECT_EQ(level->Actors.back().Get(), hero);
}

TEST_F(LevelTest, OneBalistaForTwoEnemiesBelongsToTheLaterOne) {
    Level* level = MakeLevel([&](Level& level, Transform* root) {
        MakePlayerSide(level, root, {0, 0, -10}, {0, 0, -14});
        MakeEnemy(level, root, {-10, 1, 10}, {-10, 0, 14});
        MakeEnemy(level, root, {10, 1, 10}, {10, 0, 14});
        // Equally far from both enemy castles, about 11.7 m (10 across, 6 along), and 34 m from
        // the hero's. Both enemy castles end up pointing at it, but ActorBelong holds a single
        // actor.
        MakeBalista(level, root, {0, 0, 20});
        MakePileRig(level, root);
        MakePile(level, {0, 0, 0}, {{0, 0.12f, 0}});
    });
    world.StepFrame();
    Balista* only = level->Balistas[0].Get();
    EXPECT_EQ(HomeOf(*level->Enemies[0])->Balista.Get(), only);
    EXPECT_EQ(HomeOf(*level->Enemies[1])->Balista.Get(), only);
    EXPECT_EQ(only->ActorBelong.Get(), level->Enemies[1].Get());
    EXPECT_FALSE(HomeOf(*hero)->Balista);
}

TEST_F(LevelTest, BricksArePooledAndMinStoneCountIs37Percent) {
    // The count is rounded down: 37% of 10 is 3.7 and gives 3, 37% of 2 is 0.74 and gives 0.
    const std::map<int, int> minStones = {{100, 37}, {10, 3}, {2, 0}};
    for (const auto& [bricks, expected] : minStones) {
        Level* level = MakeArena(bricks);
        world.StepFrame();
        EXPECT_EQ(level->MinStoneCount, expected);
        ASSERT_EQ(static_cast<int>(level->ActiveBlocks.size()), bricks);
        EXPECT_NE(level->ActiveBlocks[0]->GetComponent<Block>(), nullptr);
        Destroy(level->gameObject());
        world.StepFrame();
    }
}

TEST_F(LevelTest, DeleteEnemyWinsOnceOnTheLastAndIgnoresStrangers) {
    Level* level = MakeArena();
    world.StepFrame();
    std::vector<Enemy*> enemies;
    // Plain pointers copied up front keep their indexes, whatever DeleteEnemy does to the level's
    // own list.
    for (const Ref<Enemy>& enemy : level->Enemies) enemies.push_back(enemy.Get());
    Enemy* stranger = GameObject::Create("Stranger")->AddComponent<Enemy>();

    // The count goes 3, 2, then stays at 2 for the repeated enemy and the stranger, and drops to 1
    // with the next. If either ignored call counted, the win would come too early.
    level->DeleteEnemy(enemies[0]);
    level->DeleteEnemy(enemies[0]);
    level->DeleteEnemy(stranger);
    level->DeleteEnemy(enemies[1]);
    EXPECT_EQ(level->EnemyCount, 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), gameManager->GameSpeed);
    level->DeleteEnemy(enemies[2]);
    EXPECT_EQ(level->EnemyCount, 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::kWinSlowMotion);
}

TEST_F(LevelTest, LeaderBoardSortsByCastleSumDeadFirstAmongEqualsStableOtherwise) {
    Level* level = MakeArena();
    world.StepFrame();
    auto& actors = level->Actors;  // enemies 1..3, then the hero
    // The 9 leads. Among the three fives the dead actors[2] comes first, then actors[0] and
    // actors[3] in their old order.
    const std::vector<float> sums = {5, 9, 5, 5};
    for (std::size_t i = 0; i < actors.size(); ++i) HomeOf(*actors[i])->StackCount = sums[i];
    actors[2]->isAlive = false;
    GameObject* rows = GameObject::Create("Rows");
    for (const Ref<Actor>& actor : actors) {
        // Rows are created in Actors order, so their sibling indexes start as 0 to 3 and the
        // reordering has to move them: the row of actors[1] goes from 1 to 0, that of actors[0]
        // from 0 to 2.
        auto* name = GameObject::Create("Row", rows->transform())->AddComponent<Text>();
        actor->leaderBoardElements = Actor::LeaderboardUIElements(name, nullptr);
    }
    const std::vector<Actor*> order = level->ReOrderLeaderBoard();
    // Read through `actors` after the call, so this also relies on ReOrderLeaderBoard returning a
    // separate list and leaving Actors in its order.
    const std::vector<Actor*> expected = {actors[1].Get(), actors[2].Get(), actors[0].Get(),
                                          actors[3].Get()};
    EXPECT_EQ(order, expected);
    for (int rank = 0; rank < 4; ++rank)
        EXPECT_EQ(order[rank]->leaderBoardElements.NameTmp->transform()->GetSiblingIndex(), rank);
}

TEST_F(LevelTest, BrickGivenBackLeavesTheGroundAndComesBackCollectable) {
    Level* level = MakeArena();
    world.StepFrame();
    Transform* brick = level->ActiveBlocks[0].Get();
    auto* block = brick->GetComponent<Block>();
    // Puts the brick in a state in which it could not be collected; Despawn has to undo all three
    // changes as well as drop it from ActiveBlocks.
    brick->gameObject()->layer = 0;
    block->rb->SetIsKinematic(false);
    block->collider->SetEnabled(false);
    SimpleBlockPool::Despawn(brick->gameObject());
    EXPECT_EQ(level->ActiveBlocks.size(), 2u);
    EXPECT_EQ(brick->gameObject()->layer, LayerMask::NameToLayer("Stones"));
    EXPECT_TRUE(block->rb->isKinematic());
    EXPECT_TRUE(block->collider->enabled());
}

TEST_F(LevelTest, ALooseBrickFallingOffTheArenaGoesBackToThePool) {
    Level* level = MakeArena();
    world.StepFrame();
    Transform* brick = level->ActiveBlocks[0].Get();
    auto* block = brick->GetComponent<Block>();
    brick->SetPosition({200, 5, 200});  // past every edge
    // A kinematic body does not fall, so the brick has to be loosened first.
    block->rb->SetIsKinematic(false);
    world.StepSeconds(2.f);
    EXPECT_TRUE(brick->gameObject()->activeSelf());  // still falling
    world.StepSeconds(3.f);
    EXPECT_FALSE(brick->gameObject()->activeSelf());
    EXPECT_EQ(level->ActiveBlocks.size(), 2u);
    EXPECT_TRUE(block->rb->isKinematic());
}

TEST_F(LevelTest, TheChosenBrickSkinDressesEveryBrickAndAMissingOneLeavesThemAsTheyAre) {
    auto skin = std::make_shared<Material>("Standard", "tas_3");
    Resources::Register<Material>("Mats/tas_3", skin);
    // Choice 7 has no material registered. With tas_0 present, falling back to it would show as a
    // skin where none is expected.
    Resources::Register<Material>("Mats/tas_0", std::make_shared<Material>("Standard", "tas_0"));
    struct Case {
        int chosen;
        const char* expected;  // nullptr: no skin, the bricks keep their own material
    };
    for (const Case& c : {Case{3, "tas_3"}, Case{7, nullptr}}) {
        // Set before the arena is built, because the level reads the choice while it starts.
        PlayerPrefs::SetInt("ShopCategoryData02", c.chosen);
        Level* level = MakeArena();
        world.StepFrames(2);
        const Material* brick =
            level->ActiveBlocks[0]->GetComponent<Block>()->renderer->sharedMaterial();
        if (c.expected == nullptr) {
            // The game manager is the same in both passes, so null here also means that the skin
            // of the first pass was not carried over.
            EXPECT_EQ(gameManager->CopiedLevelMat, nullptr);
            EXPECT_EQ(brick->name, "Brick");
        } else {
            ASSERT_NE(gameManager->CopiedLevelMat, nullptr);
            EXPECT_EQ(gameManager->CopiedLevelMat->name, c.expected);
            // Compared by address: the bricks wear the registered material itself, not a copy of
            // it.
            EXPECT_EQ(brick, skin.get());
        }
        Destroy(level->gameObject());
        world.StepFrame();
    }
}

class RefillTest : public LevelTest {
protected:
    /// A level with a full ground pile, two hidden full piles and an empty pile.
    Level* MakeRefillArena() {
        return MakeLevel([&](Level& level, Transform* root) {
            MakePlayerSide(level, root, {0, 0, -10}, {0, 0, -14});
            MakePileRig(level, root);
            MakePile(level, {0, 0, 0}, {{0, 0.12f, 0}, {0.5f, 0.12f, 0}});
            MakePile(level, {10, 0, 0}, {{10, 0.12f, 0}}, true);
            MakePile(level, {-10, 0, 0}, {{-10, 0.12f, 0}}, true);
            empty = MakePile(level, {0, 0, 10}, {{0, 0.12f, 10}, {0.5f, 0.12f, 10}});
        });
    }
    void EmptyThePile() {
        // A copy, since SetParent changes the child list while the loop runs. The bricks are only
        // detached, not given back to the pool.
        const std::vector<Transform*> bricks = empty->transform()->children();
        for (Transform* brick : bricks) brick->SetParent(nullptr);
    }
    Pile* empty = nullptr;
};

TEST_F(RefillTest, ForcedRefillsShowHiddenPilesFirstThenFillAnEmptyOneAndStop) {
    Level* level = MakeRefillArena();
    world.StepFrame();
    EmptyThePile();
    level->ForceToSpawn = true;
    gameManager->OnGameStart.Invoke();
    // Taken after the kick-off, so the checks below count just what later frames add.
    const std::size_t ground = level->ActiveBlocks.size();

    // A forced refill happens once a frame: the two hidden piles add one brick each, then the
    // empty pile gets its two, which makes 4. The flag stays set until that last refill.
    world.StepFrame();
    EXPECT_EQ(level->ActiveBlocks.size(), ground + 1);
    world.StepFrame();
    EXPECT_EQ(level->ActiveBlocks.size(), ground + 2);
    EXPECT_TRUE(level->ForceToSpawn);
    world.StepFrame();
    EXPECT_EQ(empty->transform()->childCount(), 2);
    EXPECT_EQ(level->ActiveBlocks.size(), ground + 4);
    EXPECT_FALSE(level->ForceToSpawn);
    // Refilled bricks grow into place; after this time they have their full size and can be
    // touched again.
    world.StepSeconds(0.3f);
    auto* grown = empty->transform()->GetChild(0);
    EXPECT_TRUE(grown->GetComponent<Block>()->collider->enabled());
    EXPECT_FLOAT_EQ(grown->localScale().x, level->initialBlockScale.x);
}

TEST_F(RefillTest, PlainWaitIsAWholeNumberOfSecondsFromMinToMaxMinusOne) {
    Level* level = MakeRefillArena();
    world.StepFrame();
    // Queued after the level's first frame, so that nothing drawn at the start uses it up, and
    // before the kick-off, where the wait is drawn.
    world.random().PushInt(12);
    gameManager->OnGameStart.Invoke();
    const std::size_t ground = level->ActiveBlocks.size();
    // The wait runs in game time, so 12 s of it take 12 / GameSpeed stepped seconds. The checks
    // fall 0.1 s before and 0.1 s after that moment.
    world.StepSeconds(12.f / gameManager->GameSpeed - 0.1f);
    EXPECT_EQ(level->ActiveBlocks.size(), ground);
    world.StepSeconds(0.2f);
    EXPECT_EQ(level->ActiveBlocks.size(), ground + 1);
}

TEST_F(RefillTest, UpdateRefillStopsWhenAPassAddsNothing) {
    UseCohort(AB::Update);
    Level* level = MakeLevel([&](Level& level, Transform* root) {
        MakePlayerSide(level, root, {0, 0, -10}, {0, 0, -14});
        MakePileRig(level, root);
        std::vector<Vector3> many(30, Vector3{0, 0.12f, 0});
        // Without recorded positions the pile has no spots to refill, so the pass below can add
        // nothing and has to report false.
        MakePile(level, {0, 0, 0}, many)->positions.clear();
    });
    world.StepFrame();
    // Despawn takes the brick out of ActiveBlocks, so back() is a different one on each turn and
    // 30 - 20 = 10 remain.
    for (int i = 0; i < 20; ++i) SimpleBlockPool::Despawn(level->ActiveBlocks.back()->gameObject());
    EXPECT_FALSE(level->SpawnUpdateABCubes());
    EXPECT_EQ(level->ActiveBlocks.size(), 10u);
}

}  // namespace
}  // namespace game

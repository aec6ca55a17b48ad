/*
 * Exercises the brick pool through its static Spawn and Despawn and its DespawnAll. The first
 * frame after creation fills the pool with 300 inactive bricks under a root below the pool object.
 * Taking a brick pops the most recently returned one or builds a new one when none wait, and
 * giving it back puts it under the root again. The tests follow counts, parents and identity
 * through that cycle.
 */
#include "shell/simple_block_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

class SimpleBlockPoolTest : public engine::testing::WorldTest {
protected:
    // The prefab has to be assigned before the frame is stepped, since that frame runs the pool's
    // start and fills it.
    void SetUp() override {
        pool = GameObject::Create("SimpleBlockPool")->AddComponent<SimpleBlockPool>();
        pool->ObjectPooled = &brick;
        world.StepFrame();
    }
    static GameObject* Take(const Quaternion& rotation = Quaternion::identity,
                            bool preserveRot = false) {
        return SimpleBlockPool::Spawn(nullptr, {1, 2, 3}, rotation, nullptr, preserveRot);
    }
    std::size_t Waiting() const { return pool->PoolCreated->inactive.size(); }
    Transform* Root() const { return pool->PoolCreated->root->transform(); }

    // Static, so the prefab outlives each test's world and the pointer held by the pool stays
    // valid.
    static inline const Prefab brick{"Brick", [](Transform* parent) {
                                         GameObject* object = GameObject::Create("Brick", parent);
                                         object->AddComponent<BoxCollider>();
                                         return object;
                                     }};
    SimpleBlockPool* pool = nullptr;
};

TEST_F(SimpleBlockPoolTest, StartLeaves300BricksWaitingUnderItsOwnObject) {
    EXPECT_EQ(SimpleBlockPool::singleton.Get(), pool);
    EXPECT_EQ(Waiting(), 300u);
    EXPECT_EQ(Root()->parent(), pool->transform());
    EXPECT_EQ(Root()->childCount(), 300);
    EXPECT_FALSE(Root()->GetChild(0)->gameObject()->activeSelf());
}

// The 90 degree turn given on the first spawn survives a return and a spawn that asks for
// identity, because that spawn preserves rotation. The position is still applied, hence z = 3. The
// last spawn does not preserve, so the same brick is turned back to identity.
TEST_F(SimpleBlockPoolTest, PreserveRotKeepsTheRotationTheBrickHad) {
    const Quaternion tilted = Quaternion::Euler({0, 90, 0});
    GameObject* first = Take(tilted);
    SimpleBlockPool::Despawn(first);
    GameObject* again = Take(Quaternion::identity, true);

    ASSERT_EQ(again, first);
    EXPECT_NEAR(Quaternion::Angle(again->transform()->rotation(), tilted), 0.f, 1e-3f);
    EXPECT_FLOAT_EQ(again->transform()->position().z, 3.f);
    SimpleBlockPool::Despawn(again);
    EXPECT_NEAR(Quaternion::Angle(Take()->transform()->rotation(), Quaternion::identity), 0.f,
                1e-3f);
}

// One brick out leaves 299 waiting and its return makes 300. The second Despawn must add nothing:
// at 301 the same brick could be handed out twice.
TEST_F(SimpleBlockPoolTest, GivenBackBricksReturnUnderTheRootOnce) {
    GameObject* actor = GameObject::Create("Actor");
    GameObject* carried = Take();
    carried->transform()->SetParent(actor->transform());
    SimpleBlockPool::Despawn(carried);
    SimpleBlockPool::Despawn(carried);

    EXPECT_EQ(carried->transform()->parent(), Root());
    EXPECT_FALSE(carried->activeSelf());
    EXPECT_EQ(Waiting(), 300u);
}

TEST_F(SimpleBlockPoolTest, GivenBackBricksWaitWithTheirColliderOnWhateverTheirState) {
    // The second round returns a brick that is already inactive but still counts as taken, so
    // being inactive alone must not make Despawn skip it.
    for (const bool alreadyInactive : {false, true}) {
        GameObject* brick = Take();
        brick->GetComponent<BoxCollider>()->SetEnabled(false);
        if (alreadyInactive) brick->SetActive(false);
        SimpleBlockPool::Despawn(brick);
        EXPECT_TRUE(brick->GetComponent<BoxCollider>()->enabled()) << alreadyInactive;
        EXPECT_EQ(Take(), brick);
    }
}

TEST_F(SimpleBlockPoolTest, DespawnAllOf500Keeps401DestroysTheRestAndSparesCarriedBricks) {
    std::vector<GameObject*> bricks;
    // The first 300 come from the waiting bricks and 201 are built new. With one moved to the
    // actor, 500 remain under the root: 401 are kept and 99 destroyed. Bricks from index 300 on
    // were appended in order, so the 401st child is bricks[400].
    for (int i = 0; i < 501; ++i) bricks.push_back(Take());
    GameObject* actor = GameObject::Create("Actor");
    bricks.back()->transform()->SetParent(actor->transform());

    pool->DespawnAll();
    // Destruction is completed by this frame; the child count is right only afterwards.
    world.StepFrame();

    EXPECT_EQ(Waiting(), 401u);
    EXPECT_EQ(Root()->childCount(), 401);
    EXPECT_TRUE(bricks.back()->activeSelf());
    EXPECT_EQ(bricks.back()->transform()->parent(), actor->transform());
    EXPECT_EQ(Take(), bricks[400]);  // the last one given back is on top
}

TEST_F(SimpleBlockPoolTest, ForeignObjectsAreDestroyedAndAMissingPoolIsReported) {
    // A Ref turns false once its object is destroyed, so it can be tested after the frame where a
    // raw pointer would dangle.
    Ref<GameObject> stranger = GameObject::Create("Rock");
    SimpleBlockPool::Despawn(stranger.Get());
    Destroy(pool->gameObject());
    world.StepFrame();

    EXPECT_FALSE(stranger);
    EXPECT_TRUE(
        world.log().Contains("Object 'Rock' wasn't spawned from a pool. Destroying it instead."));
    EXPECT_EQ(Take(), nullptr);
    EXPECT_TRUE(world.log().ContainsError("no brick pool"));
}

}  // namespace
}  // namespace game

/*
 * Tests the prefab-keyed pools behind SimplePool and the PoolSystem component that preloads them.
 * Spawn finds or creates the pool for a prefab address, reuses the last waiting object or builds a
 * numbered one, and Despawn returns it to the same pool. The pool table is static and outlives a
 * scene, while the pooled objects do not. PoolSystem fills pools from its rows at start and later
 * returns active objects in bulk.
 */
#include "shell/simple_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "shell/pool_system.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

// Pools are keyed by prefab address for the whole run, so each test keeps its prefabs static.
Prefab Named(std::string name) {
    // The lambda captures the name by value, so the factory keeps working after the parameter is
    // gone.
    return {name, [name](Transform* parent) { return GameObject::Create(name, parent); }};
}

class SimplePoolTest : public engine::testing::WorldTest {
protected:
    // Replaces the scene with an empty one. The frame completes the load, after which the old
    // roots and instances are gone but the pool entries still exist.
    void LoadNewScene() {
        auto& scenes = world.engine().Scenes();
        scenes.Register("Arena", 0, [] {});
        scenes.LoadScene("Arena");
        world.StepFrame();
    }
    // Tests vary x alone, which is enough to show that a reused object was moved to its new place.
    static GameObject* SpawnAt(const Prefab& prefab, float x, Transform* parent = nullptr) {
        return SimplePool::Spawn(&prefab, {x, 0, 0}, Quaternion::identity, parent);
    }
};

TEST_F(SimplePoolTest, FirstSpawnMakesANamedRootAndNumbersInstances) {
    static const Prefab arrow = Named("Arrow");
    GameObject* first = SpawnAt(arrow, 1);
    GameObject* second = SpawnAt(arrow, 2);

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Arrow (1)");
    EXPECT_EQ(second->name, "Arrow (2)");
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_FLOAT_EQ(second->transform()->position().x, 2.f);
    GameObject* root = GameObject::Find("SimplePool.Arrow");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(first->transform()->parent(), root->transform());
    // No Init came before the first spawn, so the pool was made with the default capacity of 3.
    EXPECT_EQ(SimplePool::pools.at(&arrow)->inactive.capacity(), 3u);
}

TEST_F(SimplePoolTest, GivenBackObjectsAreReusedOnceEvenWhenGivenBackTwice) {
    static const Prefab meteor = Named("Meteor");
    GameObject* meteorObject = SpawnAt(meteor, 0);
    SimplePool::Despawn(meteorObject);
    SimplePool::Despawn(meteorObject);

    EXPECT_FALSE(meteorObject->activeSelf());
    EXPECT_EQ(SimplePool::pools.at(&meteor)->inactive.size(), 1u);
    EXPECT_EQ(SpawnAt(meteor, 5), meteorObject);
    EXPECT_TRUE(meteorObject->activeSelf());
    EXPECT_FLOAT_EQ(meteorObject->transform()->position().x, 5.f);
    // The one waiting entry was used up by the spawn before, so this one builds number 2. Had the
    // double return been stored twice, Meteor (1) would come back while still in use.
    EXPECT_EQ(SpawnAt(meteor, 0)->name, "Meteor (2)");
}

TEST_F(SimplePoolTest, AfterASceneLoadNewInstancesGetTheNextNumbersUnderANewRoot) {
    static const Prefab popUp = Named("PopUp");
    // Both spawns run while the list is built, before the first Despawn, so these are two separate
    // objects numbered 1 and 2.
    for (GameObject* object : {SpawnAt(popUp, 0), SpawnAt(popUp, 0)}) SimplePool::Despawn(object);
    LoadNewScene();

    GameObject* again = SpawnAt(popUp, 0);
    ASSERT_NE(again, nullptr);
    // Both waiting entries refer to objects that died with the scene. Spawn discards them, which
    // empties the stack, and builds number 3, since numbering belongs to the pool and not to the
    // scene.
    EXPECT_EQ(again->name, "PopUp (3)");
    EXPECT_TRUE(SimplePool::pools.at(&popUp)->inactive.empty());
    ASSERT_NE(GameObject::Find("SimplePool.PopUp"), nullptr);
    EXPECT_EQ(again->transform()->parent()->gameObject(), GameObject::Find("SimplePool.PopUp"));
}

TEST_F(SimplePoolTest, SpawnUnderAParentMovesTheRootThere) {
    static const Prefab arrow = Named("ParentedArrow");
    GameObject* holder = GameObject::Create("Holder");
    GameObject* spawned = SpawnAt(arrow, 0, holder->transform());

    // The parent argument moves the pool's root, and the instance stays a child of that root; it
    // is not attached to the holder directly.
    Transform* root = spawned->transform()->parent();
    EXPECT_EQ(root->gameObject()->name, "SimplePool.ParentedArrow");
    EXPECT_EQ(root->parent(), holder->transform());
}

TEST_F(SimplePoolTest, ObjectsNoPoolMadeAreLoggedAndDestroyed) {
    Ref<GameObject> stranger = GameObject::Create("Stranger");
    SimplePool::Despawn(stranger.Get());
    // Null is accepted by Despawn, and by Spawn and Init in the same way: nothing is made and
    // Spawn returns null.
    SimplePool::Despawn(nullptr);
    EXPECT_EQ(SimplePool::Spawn(nullptr, {}, Quaternion::identity), nullptr);
    world.StepFrame();

    EXPECT_FALSE(stranger);
    EXPECT_TRUE(world.log().Contains(
        "Object 'Stranger' wasn't spawned from a pool. Destroying it instead."));
}

TEST_F(SimplePoolTest, PreloadLeavesTheQuantityWaitingAndInitOnlySizesNewPools) {
    static const Prefab meteor = Named("PreloadedMeteor");
    static const Prefab cloud = Named("Cloud");
    // Preloading builds numbers 1 to 15 and returns them in that order, so the next number is 16
    // and the first spawn takes number 15 from the top.
    SimplePool::Preload(&meteor, 15);
    SimplePool::Init(&cloud, 7);
    // The pool already exists with capacity 7, so the 50 is ignored.
    SimplePool::Init(&cloud, 50);
    SimplePool::Init(nullptr, 5);

    EXPECT_EQ(SimplePool::pools.at(&meteor)->inactive.size(), 15u);
    EXPECT_EQ(SimplePool::pools.at(&meteor)->nextId, 16);
    EXPECT_EQ(SimplePool::pools.at(&cloud)->inactive.capacity(), 7u);
    EXPECT_EQ(SpawnAt(meteor, 0)->name, "PreloadedMeteor (15)");
}

class PoolSystemTest : public SimplePoolTest {
protected:
    // The rows are set before the frame is stepped, because the component reads them when it
    // starts in that frame.
    PoolSystem* MakePoolSystem(std::vector<PoolSystem::SpawnObject> rows) {
        auto* system = GameObject::Create("PoolSystem")->AddComponent<PoolSystem>();
        system->SpawnObjects = std::move(rows);
        world.StepFrame();
        return system;
    }
    // Looks at direct children and their own active flag, so the result does not depend on whether
    // a parent is inactive.
    static int ActiveChildren(const GameObject& root) {
        int active = 0;
        for (Transform* child : root.transform()->children())
            if (child->gameObject()->activeSelf()) ++active;
        return active;
    }
};

TEST_F(PoolSystemTest, StartPreloadsEachRowUnderItself) {
    static const Prefab arrow = Named("RowArrow");
    static const Prefab smoke = Named("RowSmoke");
    // The row without a prefab is passed over and does not stop the others.
    PoolSystem* system = MakePoolSystem({{4, &arrow}, {2, &smoke}, {3, nullptr}});

    EXPECT_EQ(PoolSystem::singleton.Get(), system);
    EXPECT_EQ(SimplePool::pools.at(&arrow)->inactive.size(), 4u);
    EXPECT_EQ(SimplePool::pools.at(&smoke)->inactive.size(), 2u);
    EXPECT_EQ(SimplePool::pools.at(&arrow)->root->transform()->parent(), system->transform());
}

TEST_F(PoolSystemTest, DespawnAllGivesBack401DestroysTheRestAndSparesMovedObjects) {
    static const Prefab arrow = Named("FlyingArrow");
    PoolSystem* system = MakePoolSystem({{1, &arrow}});
    std::vector<GameObject*> spawned;
    // The first spawn reuses the preloaded object and 449 are built. Passing the system as parent
    // keeps the pool's root below it, where the objects are to be collected.
    for (int i = 0; i < 450; ++i) spawned.push_back(SpawnAt(arrow, 0, system->transform()));
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    spawned[0]->transform()->SetParent(elsewhere->transform());
    SimplePool::Despawn(spawned[1]);  // already waiting: neither counted nor pushed again

    // Of 450 objects one was moved away and one already waits, leaving 448 active under the root.
    // 401 of them are returned, making 402 waiting, and the other 47 are destroyed.
    system->DespawnAll();
    world.StepFrame();

    GameObject& root = *SimplePool::pools.at(&arrow)->root;
    EXPECT_EQ(SimplePool::pools.at(&arrow)->inactive.size(), 402u);
    EXPECT_EQ(root.transform()->childCount(), 402);
    EXPECT_EQ(ActiveChildren(root), 0);
    EXPECT_TRUE(spawned[0]->activeSelf());
    EXPECT_EQ(spawned[0]->transform()->parent(), elsewhere->transform());
}

}  // namespace
}  // namespace game

/*
 * Checks that an asynchronous instantiate answers through its callback on a later frame, with the
 * new object or with null, and that registered resources are found by path and type together. The
 * callbacks write into locals of the test, so the frames must be stepped before those locals go
 * out of scope.
 */
#include <gtest/gtest.h>

#include "engine/assets/catalogue.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using CatalogueTest = testing::WorldTest;

TEST_F(CatalogueTest, UnknownKeysAreReportedAsFailuresOnALaterFrame) {
    bool called = false;
    // A non-null marker that is never dereferenced: it lets the null check below prove that the
    // callback really delivered null.
    GameObject* made = reinterpret_cast<GameObject*>(1);
    Catalogue::InstantiateAsync("missing", nullptr, [&](GameObject* root) {
        called = true;
        made = root;
    });
    EXPECT_FALSE(called);  // never inside the request
    world.StepFrames(2);
    EXPECT_TRUE(called);
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(world.log().ContainsError("missing"));
}

TEST_F(CatalogueTest, InstantiatesUnderItsParentOnALaterFrame) {
    // The prefab is a factory that receives the parent, so the parenting checked below depends on
    // the catalogue passing it through.
    Catalogue::RegisterPrefab("Char1", Prefab{"Char1", [](Transform* parent) {
                                                  return GameObject::Create("Char1", parent);
                                              }});
    GameObject* parent = GameObject::Create("parent");
    GameObject* made = nullptr;
    Catalogue::InstantiateAsync("Char1", parent->transform(),
                                [&](GameObject* root) { made = root; });
    world.StepFrames(2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), parent->transform());
}

TEST_F(CatalogueTest, ResourcesAreTypedByPath) {
    Resources::Register<int>("Numbers/seven", std::make_shared<int>(7));
    ASSERT_NE(Resources::Load<int>("Numbers/seven"), nullptr);
    EXPECT_EQ(*Resources::Load<int>("Numbers/seven"), 7);
    // The path exists but holds an int, so asking for a float yields null rather than a
    // reinterpreted value.
    EXPECT_EQ(Resources::Load<float>("Numbers/seven"), nullptr);
    EXPECT_EQ(Resources::Load<int>("Numbers/eight"), nullptr);
}

}  // namespace
}  // namespace engine

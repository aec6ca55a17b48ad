/*
 * Runs small scene components in a bare world, stepping time and reading back what they did to
 * their objects. Two tests check rotation over time; the other two check helper objects that live
 * apart from their owner and must remove themselves once it is gone. Those two watch through a
 * Ref, which turns false when its object is destroyed, and step frames after Destroy before they
 * look.
 */
#include <gtest/gtest.h>

#include "arena/decor/euler_spin.h"
#include "arena/decor/frustum_culling.h"
#include "arena/decor/trignometric_rotation.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/render/camera.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using SceneBehavioursTest = engine::testing::WorldTest;

TEST_F(SceneBehavioursTest, RotateYTurnsNinetyDegreesASecond) {
    GameObject* object = GameObject::Create("Holder");
    auto* spin = object->AddComponent<RotateY>();
    world.StepSeconds(0.5f);
    // Half a second at 90 degrees a second gives 45; the tolerance of 2 absorbs time being stepped
    // in whole frames.
    EXPECT_NEAR(spin->eulerAngle.y, 45.f, 2.f);
    EXPECT_FLOAT_EQ(spin->eulerAngle.x, 0.f);
}

TEST_F(SceneBehavioursTest, ASwingWithoutAngleLimitLeavesTheRotationAlone) {
    GameObject* object = GameObject::Create("Flag");
    object->transform()->SetLocalEulerAngles({0.f, 30.f, 0.f});
    auto* swing = object->AddComponent<TrignometricRotation>();
    swing->RotationFrequency = {1.f, 1.f, 1.f};
    world.StepSeconds(0.5f);
    EXPECT_NEAR(object->transform()->localEulerAngles().y, 30.f, 1e-3f);
}

TEST_F(SceneBehavioursTest, ADetachedSwingWhoseParentIsGoneRemovesItself) {
    GameObject* parent = GameObject::Create("Tower");
    GameObject* object = GameObject::Create("Flag", parent->transform());
    // Kept inactive until isGlobal is set, so the component wakes with the flag on and detaches
    // from its parent.
    object->SetActive(false);
    object->AddComponent<TrignometricRotation>()->isGlobal = true;
    object->SetActive(true);
    ASSERT_EQ(object->transform()->parent(), nullptr);
    Ref<GameObject> flag(object);
    world.StepFrame();
    Destroy(parent);
    world.StepFrames(2);
    EXPECT_FALSE(flag);
}

TEST_F(SceneBehavioursTest, ACullingProxyWhoseComponentWasRemovedRemovesItself) {
    GameObject::Create("Camera")->AddComponent<Camera>()->gameObject()->tag = "MainCamera";
    GameObject* tree = GameObject::Create("Tree");
    auto* culling = tree->AddComponent<FrustumCulling>();
    Ref<FrustumCullingObject> proxy = culling->go;
    ASSERT_TRUE(proxy);
    world.StepFrame();
    Destroy(culling);
    world.StepFrames(2);
    EXPECT_FALSE(proxy);
    EXPECT_TRUE(tree->activeSelf());
}

}  // namespace
}  // namespace game

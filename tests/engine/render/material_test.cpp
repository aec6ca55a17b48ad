/*
 * Covers material properties and keywords, copying between materials, the per-renderer instance
 * made on demand, and tweens that animate a material. Renderers start out sharing one material,
 * and asking for the material of one of them splits it off from the rest. The tween test steps the
 * world's clock, then destroys the target while a tween is still running.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/material_tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class MaterialTest : public testing::WorldTest {};

TEST_F(MaterialTest, PropertiesByNameWithDefaultsForMissingOnes) {
    Material material("Unlit", "Wall");
    EXPECT_EQ(material.color(), Color::white);
    EXPECT_TRUE(material.HasProperty("_Color"));
    EXPECT_FALSE(material.HasProperty("_Glow"));
    EXPECT_EQ(material.GetFloat("_Glow"), 0.f);
    EXPECT_EQ(material.GetTexture("_MainTex"), "");

    material.SetFloat("_Glow", 0.5f);
    material.SetFloat("_Glow", 0.75f);
    material.SetTexture("_MainTex", "bricks");
    material.SetVector("_Tiling", {2.f, 2.f, 0.f, 0.f});
    EXPECT_EQ(material.GetFloat("_Glow"), 0.75f);
    // Setting a name twice overwrites its entry, so the list does not grow.
    EXPECT_EQ(material.floats().entries().size(), 1u);
    EXPECT_EQ(material.GetTexture("_MainTex"), "bricks");
    EXPECT_EQ(material.GetVector("_Tiling"), Vector4(2.f, 2.f, 0.f, 0.f));

    material.EnableKeyword("_EMISSION");
    material.EnableKeyword("_EMISSION");
    EXPECT_TRUE(material.IsKeywordEnabled("_EMISSION"));
    // Keywords behave as a set: enabling twice stores one entry, and a single disable is enough to
    // remove it.
    EXPECT_EQ(material.shaderKeywords().size(), 1u);
    material.DisableKeyword("_EMISSION");
    EXPECT_FALSE(material.IsKeywordEnabled("_EMISSION"));
}

TEST_F(MaterialTest, CopyPropertiesTakesPropertiesAndKeywordsButKeepsIdentity) {
    Material source("Unlit", "Source");
    source.SetColor(Color::red);
    source.SetFloat("_Glow", 1.f);
    source.EnableKeyword("_FLASH");
    Material copy("Standard", "Copy");
    // A property the source lacks shows that copying replaces the old set instead of merging into
    // it.
    copy.SetFloat("_Old", 3.f);

    copy.CopyPropertiesFromMaterial(source);
    EXPECT_EQ(copy.color(), Color::red);
    EXPECT_EQ(copy.GetFloat("_Glow"), 1.f);
    EXPECT_FALSE(copy.HasProperty("_Old"));
    EXPECT_TRUE(copy.IsKeywordEnabled("_FLASH"));
    EXPECT_EQ(copy.name, "Copy");
    EXPECT_EQ(copy.shader, "Standard");
}

TEST_F(MaterialTest, MaterialInstancesTheSharedMaterialOnceAndLeavesItAlone) {
    auto shared = std::make_shared<Material>("Standard", "Team");
    auto* first = GameObject::Create("First")->AddComponent<MeshRenderer>();
    auto* second = GameObject::Create("Second")->AddComponent<MeshRenderer>();
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);

    // The first call clones the shared material and installs the clone in this renderer. From then
    // on material() and sharedMaterial() both return the clone, while the second renderer keeps
    // the original.
    Material* instance = first->material();
    instance->SetColor(Color::blue);
    EXPECT_NE(instance, shared.get());
    EXPECT_EQ(instance->name, "Team (Instance)");
    EXPECT_EQ(first->material(), instance);
    EXPECT_EQ(first->sharedMaterial(), instance);
    EXPECT_EQ(shared->color(), Color::white);
    EXPECT_EQ(second->sharedMaterial(), shared.get());

    // Assigning the shared material again drops the clone, so the next material() call has to make
    // a new one.
    first->SetSharedMaterial(shared);
    EXPECT_EQ(first->sharedMaterial(), shared.get());
    EXPECT_NE(first->material(), shared.get());
}

TEST_F(MaterialTest, RenderersWithoutMaterialsGiveNone) {
    auto* renderer = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->material(), nullptr);
    EXPECT_TRUE(renderer->materials().empty());
}

TEST_F(MaterialTest, TweensReachTheirEndsAndStopWithTheMaterial) {
    auto material = std::make_shared<Material>();
    material->SetFloat("_Glow", 0.f);
    MaterialTweens::Color(*material, Color::red, 0.5f).SetEase(Ease::Linear);
    MaterialTweens::Float(*material, "_Glow", 2.f, 0.5f).SetEase(Ease::Linear);
    world.StepSeconds(0.25f);
    // Halfway through, the float is 0.5 * 2 = 1 and green has fallen from 1 to 0.5. The tolerances
    // absorb the rounding of 0.25 s to whole frames.
    EXPECT_NEAR(material->GetFloat("_Glow"), 1.f, 0.1f);
    EXPECT_NEAR(material->color().g, 0.5f, 0.05f);
    world.StepSeconds(0.3f);
    EXPECT_EQ(material->color(), Color::red);
    EXPECT_FLOAT_EQ(material->GetFloat("_Glow"), 2.f);

    MaterialTweens::Float(*material, "_Glow", 0.f, 1.f);
    // One frame lets the tween start before its target disappears.
    world.StepFrame();
    // This drops the sole owner, so the material is destroyed with most of the 1 s tween still to
    // run.
    material.reset();
    world.StepFrames(3);  // the tween notices its target is gone and touches nothing
}

}  // namespace
}  // namespace engine

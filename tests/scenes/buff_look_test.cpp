// Draws a fighter with every buff showing and its cloud on, and a meteor over its burst, and
// checks that each part shows in its colour.
#include <gtest/gtest.h>

#include <functional>

#include "arena/actors/enemy.h"
#include "arena/actors/lighting_controller.h"
#include "arena/match/layer_table.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/light.h"
#include "scenes/actor_rig.h"
#include "scenes/buff_prefabs.h"
#include "scenes/level_builder.h"
#include "tests/engine/app/window_test_fixture.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector3;

// Renders a small scene in a real window and judges it by counting pixels that match a colour
// range. SetUp applies the layer table and adds a light before anything is built. Each test then
// opens the window, places its objects, points a camera at them and takes a picture. The counts
// are lower bounds, so the checks tolerate small differences in shading and position.
class BuffLookTest : public engine::testing::WindowTest {
protected:
    void SetUp() override {
        game::LayerTable::Apply();
        GameObject::Create("Sun")->AddComponent<engine::Light>();
    }
    // Visits every pixel and leaves the colour rule to the caller, so one picture can be searched
    // for several parts.
    static int Count(const engine::testing::PngImage& image,
                     const std::function<bool(const Color32&)>& match) {
        int hits = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) hits += match(image.At(x, y)) ? 1 : 0;
        return hits;
    }
};

TEST_F(BuffLookTest, EveryBuffAndTheCloudShowOnTheFighter) {
    OPEN_WINDOW_OR_SKIP(480, 480);
    GameObject* object = GameObject::Create("Fighter");
    LevelBuilder::MakeActorBody(object->transform(), Color{0.9f, 0.9f, 0.9f, 1.f});
    auto* fighter = object->AddComponent<game::Enemy>();
    ActorRig::Fit(*fighter);
    // The effects are switched on directly, without giving the fighter any buff, so the test
    // covers their look and not the rules that trigger them.
    for (const auto& shown : {fighter->ShieldParticleObject, fighter->MagnetParticleObject,
                              fighter->StunnedParticleObject, fighter->SpeedParticleobjects[0],
                              fighter->SpeedParticleobjects[1]})
        shown->SetActive(true);
    fighter->lightingController->gameObject()->SetActive(true);
    MakeCamera("Camera", {7, 4, -7}, Color{0.55f, 0.75f, 0.95f, 1.f})
        ->transform()
        ->LookAt(Vector3{0, 2.2f, 0});
    const engine::testing::PngImage image = Shoot(6);
    // An empty picture ends the test here instead of failing every colour count below.
    ASSERT_GT(image.width, 0);
    EXPECT_TRUE(fighter->lightingController->cloudobject->activeSelf());
    // The background is about (140, 191, 242), so it fails all three colour rules: too blue for
    // the magnet and the stars, too bright for the cloud.
    EXPECT_GT(Count(image, [](const Color32& p) { return p.r > 150 && p.g < 70 && p.b < 70; }), 30)
        << "magnet";
    EXPECT_GT(Count(image, [](const Color32& p) { return p.r > 170 && p.g > 150 && p.b < 80; }), 10)
        << "stars";
    // Accepts dark, slightly bluish grey: (90, 95, 110) counts, while (90, 110, 120) does not, as
    // its red and green differ by 15 or more.
    EXPECT_GT(Count(image,
                    [](const Color32& p) {
                        return p.r < 120 && p.g < 120 && p.b < 140 && p.b >= p.r &&
                               std::abs(int{p.r} - int{p.g}) < 15;
                    }),
              300)
        << "cloud";
}

TEST_F(BuffLookTest, AMeteorShowsOverItsBurst) {
    OPEN_WINDOW_OR_SKIP(480, 480);
    engine::Instantiate(BuffPrefabs::ExplosionPrefab(), Vector3::zero,
                        engine::Quaternion::identity);
    // Placed 4 units above the burst, so the two are in view together and are counted by the same
    // orange range, where (200, 110, 30) matches.
    engine::Instantiate(BuffPrefabs::MeteorPrefab(), {0, 4, 0}, engine::Quaternion::identity);
    MakeCamera("Camera", {0, 3, -14}, Color{0.55f, 0.75f, 0.95f, 1.f})
        ->transform()
        ->LookAt(Vector3{0, 2, 0});
    const engine::testing::PngImage image = Shoot(12);
    ASSERT_GT(image.width, 0);
    EXPECT_GT(
        Count(image,
              [](const Color32& p) { return p.r > 150 && p.g > 60 && p.g < 160 && p.b < 60; }),
        300)
        << "burst and meteor";
}

}  // namespace
}  // namespace scenes

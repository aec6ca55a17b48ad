/*
 * Checks that spawned effects hold something drawable and last as long as they should, that a
 * burst brick's shards take its colour, and that fighters wear a health bar which follows a hit.
 * The fixture makes the effect templates before a test body runs, and the tests then go through
 * the game's own calls to spawn, burst and hurt. Time passes by stepping the world, and a Ref to
 * an effect turns false once that effect has been destroyed.
 */
#include "scenes/effect_prefabs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/actors/damage_heal_pop_up_manager.h"
#include "arena/match/particle_manager.h"
#include "common/particle_type.h"
#include "engine/core/objects.h"
#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "scenes/health_bar_prefab.h"
#include "tests/scenes/world/brick_loop_fixture.h"

namespace game {
namespace {

class EffectTemplatesTest : public testing::BrickLoopTest {
protected:
    // The base fixture comes first. A time scale of 1 keeps the seconds a test steps equal to the
    // seconds an effect lives through.
    void SetUp() override {
        BrickLoopTest::SetUp();
        scenes::MakeEffects();
        Time::SetTimeScale(1.f);
    }
    // True when the object or its children hold a renderer or a canvas, since an effect may be
    // drawn by either. It looks at components, not at pixels.
    static bool Shows(GameObject& object) {
        std::vector<Renderer*> renderers;
        object.GetComponentsInChildren(renderers);
        std::vector<Canvas*> canvases;
        object.GetComponentsInChildren(canvases);
        return !renderers.empty() || !canvases.empty();
    }
};

TEST_F(EffectTemplatesTest, EveryKindShowsSomethingAndOnlyTheKeptOnesOutliveTheirBurst) {
    struct Case {
        ParticleType type;
        bool kept;
    };
    std::vector<std::pair<Case, Ref<GameObject>>> spawned;
    for (const Case& c :
         {Case{ParticleType::FuseBomb, false}, Case{ParticleType::HealthCollectable, false},
          Case{ParticleType::itemPick, false}, Case{ParticleType::SpeedCollectable, false},
          Case{ParticleType::Smoke, false}, Case{ParticleType::EmptyPopUp, true},
          Case{ParticleType::ThrownBrick, false}, Case{ParticleType::Meteor, false},
          Case{ParticleType::MeteorExplosion, false}, Case{ParticleType::Indicator, true}}) {
        GameObject* effect = ParticleManager::Singleton()->SpawnParticle(c.type, {0, 1, 0});
        ASSERT_NE(effect, nullptr) << static_cast<int>(c.type);
        EXPECT_TRUE(Shows(*effect)) << effect->name;
        spawned.emplace_back(c, effect);
    }
    world.StepSeconds(7.f);
    // The comparison works both ways: Smoke still alive after seven seconds fails, and so does an
    // Indicator that has gone.
    for (const auto& [c, effect] : spawned)
        EXPECT_EQ(static_cast<bool>(effect), c.kept) << static_cast<int>(c.type);
}

TEST_F(EffectTemplatesTest, ABurstBrickLeavesShardsInItsColourForThreeSeconds) {
    Level* level = MakeArena(5);
    Block* brick = GroundBrick(*level);
    brick->Paint(Color::red);
    brick->Burst({2.f, 1.f, 2.f});
    world.StepFrames(3);
    std::vector<ParticleSystem*> systems = FindObjectsOfType<ParticleSystem>();
    ASSERT_FALSE(systems.empty());
    ParticleSystem* shards = systems.front();
    EXPECT_EQ(shards->gameObject()->name, "ThrownBrick");
    EXPECT_EQ(shards->startColor, Color::red);
    EXPECT_GT(shards->particleCount(), 0);
    const Ref<GameObject> burst(shards->gameObject());
    // The three frames above and these 2.8 seconds stop short of three; the 0.3 after them goes
    // past, so a life that is too short or too long fails.
    world.StepSeconds(2.8f);
    EXPECT_TRUE(burst);
    world.StepSeconds(0.3f);
    EXPECT_FALSE(burst);
}

TEST_F(EffectTemplatesTest, FightersWearABarAboveTheirHeadsAndEnemiesAName) {
    Enemy* enemy = MakeFighter("Enemy", {4, 0, 0});
    for (Actor* fighter : std::vector<Actor*>{hero, enemy}) {
        HealthBarBehaviour* bar = fighter->healthBarBehaviour.Get();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->fill && bar->outline);
        EXPECT_GT(bar->transform()->position().y, 2.f);
        ASSERT_NE(bar->GetComponentInChildren<Canvas>(), nullptr);
        EXPECT_EQ(bar->GetComponentInChildren<Canvas>()->renderMode, RenderMode::WorldSpace);
    }
    EXPECT_FALSE(hero->healthBarBehaviour->NameText);
    ASSERT_TRUE(enemy->healthBarBehaviour->NameText);
    EXPECT_EQ(enemy->healthBarBehaviour->NameText->color, enemy->color);
    // A hit shows on the bar and as a number over the fighter.
    world.StepFrame();
    enemy->GetDamage(true, false, false);
    world.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(enemy->healthBarBehaviour->fill->fillAmount(), enemy->CurrentHealth / 100.f);
    EXPECT_LT(enemy->CurrentHealth, 100.f);
    // The enemy's name is a Text as well, so one match among them is enough. The amount comes from
    // the health lost: a drop from 100 to 80 looks for DamageText(20, false).
    bool numberShown = false;
    for (Text* text : FindObjectsOfType<Text>())
        numberShown |=
            text->text() == DamageHealPopUpManager::DamageText(100.f - enemy->CurrentHealth, false);
    EXPECT_TRUE(numberShown);
}

}  // namespace
}  // namespace game

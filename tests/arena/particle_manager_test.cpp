/*
 * Checks how ParticleManager turns an effect type into an instance: the template table, the
 * position and rotation rules, and the lifetimes. The fixture fills some template fields while the
 * object is inactive and then activates it, which builds the table. Further tests cover the
 * delayed return of a fired arrow to its pool and the effects that match events trigger. Time
 * scale matters throughout, as lifetimes and delays are measured in game time.
 */
#include "arena/match/particle_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "arena/actors/revive/revive_controlle.h"
#include "arena/castles/balista.h"
#include "arena/pickups/collectable.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "shell/simple_pool.h"
#include "tests/arena/arena_fixture.h"

namespace game {
namespace {

/// A template that leans, so its own rotation shows.
const Prefab& Marker() {
    // One static instance, because the table and the checks compare templates by address.
    static const Prefab marker{"Marker", [](Transform* parent) {
                                   GameObject* object = GameObject::Create("Marker", parent);
                                   object->transform()->SetEulerAngles({0.f, 45.f, 0.f});
                                   return object;
                               }};
    return marker;
}

class ParticleManagerTest : public testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        GameObject* object = GameObject::Create("ParticleManager");
        // Kept inactive until the templates are set; activated earlier, the manager would build
        // its table from empty fields.
        object->SetActive(false);
        effects = object->AddComponent<ParticleManager>();
        effects->Indicator = &Marker();
        effects->ThrownBrick = &Marker();
        effects->FuseBomb = &Marker();
        object->SetActive(true);
        parent = GameObject::Create("Parent")->transform();
        // Moved and turned, so that local and world coordinates give different results.
        parent->SetPosition({10.f, 0.f, 0.f});
        parent->SetEulerAngles({0.f, 90.f, 0.f});
        // Makes stepped seconds equal game seconds for the lifetimes below.
        Time::SetTimeScale(1.f);
    }
    static int Markers() {
        int count = 0;
        for (const Transform* child : GameObject::Find("Parent")->transform()->children())
            count += child->gameObject()->name == "Marker" ? 1 : 0;
        return count;
    }

    ParticleManager* effects = nullptr;
    Transform* parent = nullptr;
};

TEST_F(ParticleManagerTest, TheTableFollowsTheTypeValues) {
    EXPECT_EQ(effects->ParticleObjects[static_cast<int>(ParticleType::FuseBomb)], &Marker());
    EXPECT_EQ(effects->ParticleObjects[static_cast<int>(ParticleType::ThrownBrick)], &Marker());
    EXPECT_EQ(effects->ParticleObjects[static_cast<int>(ParticleType::Indicator)], &Marker());
    // Smoke has no template in this fixture: its entry is null, and spawning it returns null
    // instead of failing.
    EXPECT_EQ(effects->ParticleObjects[static_cast<int>(ParticleType::Smoke)], nullptr);
    EXPECT_EQ(effects->SpawnParticle(ParticleType::Smoke, Vector3::zero), nullptr);
}

TEST_F(ParticleManagerTest, APositionWithAParentIsReadInTheSpaceAsked) {
    effects->SpawnParticle(ParticleType::Indicator, {0.f, 4.f, 2.f}, parent, Space::Self);
    effects->SpawnParticle(ParticleType::Indicator, {0.f, 4.f, 2.f}, parent, Space::World);
    ASSERT_EQ(parent->childCount(), 2);
    const Vector3 local = parent->GetChild(0)->position();
    // Local (0, 4, 2) turned by 90 degrees about y becomes (2, 4, 0); adding the parent's (10, 0,
    // 0) gives (12, 4, 0).
    EXPECT_NEAR(local.x, 12.f, 1e-4f);  // the parent is turned a quarter: its z is world x
    EXPECT_NEAR(local.y, 4.f, 1e-4f);
    EXPECT_NEAR(local.z, 0.f, 1e-4f);
    EXPECT_EQ(parent->GetChild(1)->position(), (Vector3{0.f, 4.f, 2.f}));
    // A Space value outside the enum spawns nothing, so the child count stays at 2.
    effects->SpawnParticle(ParticleType::Indicator, Vector3::zero, parent, static_cast<Space>(7));
    EXPECT_EQ(parent->childCount(), 2);
}

TEST_F(ParticleManagerTest, TheTemplatesRotationUnlessOneIsGiven) {
    GameObject* own = effects->SpawnParticle(ParticleType::FuseBomb, Vector3::one);
    EXPECT_NEAR(own->transform()->eulerAngles().y, 45.f, 1e-3f);
    GameObject* turned = effects->SpawnParticle(ParticleType::FuseBomb, Vector3::one,
                                                Quaternion::Euler({0.f, 10.f, 0.f}), parent);
    // The given rotation is a world rotation: under a parent turned by 90 degrees the result is
    // still 10, not 100.
    EXPECT_NEAR(turned->transform()->eulerAngles().y, 10.f, 1e-3f);
    EXPECT_EQ(turned->transform()->parent(), parent);
}

TEST_F(ParticleManagerTest, TheFormsWithALifetimeEndTheirInstanceAndTheOthersKeepIt) {
    // The three instances differ in lifetime: 3 s, 1 s and none. The checks fall at 1.1, 2.9, 3.1
    // and 13.1 s, on both sides of each end.
    effects->SpawnParticle(ParticleType::ThrownBrick, Vector3::zero, 3.f, parent);
    effects->SpawnParticle(ParticleType::Indicator, Vector3::zero, 1.f, Quaternion::identity,
                           parent);
    effects->SpawnParticle(ParticleType::Indicator, Vector3::zero, Quaternion::identity, parent);
    EXPECT_EQ(Markers(), 3);
    world.StepSeconds(1.1f);
    EXPECT_EQ(Markers(), 2);
    world.StepSeconds(1.8f);
    EXPECT_EQ(Markers(), 2);  // the burst lasts its 3 s
    world.StepSeconds(0.2f);
    EXPECT_EQ(Markers(), 1);
    world.StepSeconds(10.f);
    EXPECT_EQ(Markers(), 1);
}

const Prefab& ArrowPrefab() {
    // Static because the pool is looked up by the template's address.
    static const Prefab arrow{"TestArrow", [](Transform* parent) {
                                  GameObject* object = GameObject::Create("TestArrow", parent);
                                  object->AddComponent<BoxCollider>()->SetIsTrigger(true);
                                  return object;
                              }};
    return arrow;
}

TEST_F(ParticleManagerTest, AFiredArrowGoesBackToItsPoolFourTenthsOfAGameSecondLater) {
    for (float scale : {1.f, 0.5f}) {
        Time::SetTimeScale(scale);
        GameObject* arrow = SimplePool::Spawn(&ArrowPrefab(), Vector3::zero, Quaternion::identity);
        gameManager->StartCoroutine(gameManager->DespawnBullet(arrow));
        // Dividing by the scale keeps the checks at 0.35 and 0.45 game seconds, around the 0.4 s
        // delay. At scale 0.5 that is 0.7 and 0.9 stepped seconds.
        world.StepSeconds(0.35f / scale);
        EXPECT_TRUE(arrow->activeSelf());
        EXPECT_TRUE(arrow->GetComponent<BoxCollider>()->enabled());
        world.StepSeconds(0.1f / scale);
        EXPECT_FALSE(arrow->activeSelf()) << scale;
        EXPECT_FALSE(arrow->GetComponent<BoxCollider>()->enabled());
        // The return switches the collider off, and the second pass gets the same arrow from the
        // pool and expects it on.
        arrow->GetComponent<BoxCollider>()->SetEnabled(true);
    }
    // Two passes leave one pooled arrow, so the second reused the first's. The spawn below takes
    // it out again and leaves the pool empty.
    EXPECT_EQ(SimplePool::pools.at(&ArrowPrefab())->inactive.size(), 1u);
    // An arrow gone before its time is left alone.
    GameObject* arrow = SimplePool::Spawn(&ArrowPrefab(), Vector3::zero, Quaternion::identity);
    gameManager->StartCoroutine(gameManager->DespawnBullet(arrow));
    Destroy(arrow);
    // The scale is still 0.5 here, so this is 0.5 game seconds, enough for the delay to run out.
    world.StepSeconds(1.f);
    EXPECT_TRUE(SimplePool::pools.at(&ArrowPrefab())->inactive.empty());
}

/// The template of `type`, named after the kind so a test can find its instance.
const Prefab& Named(ParticleType type) {
    static const std::array<Prefab, ParticleManager::kTypes> templates = [] {
        std::array<Prefab, ParticleManager::kTypes> all;
        // Each lambda holds its own copy of the name, since it is called long after the loop
        // variable is gone.
        for (int i = 0; i < ParticleManager::kTypes; ++i) {
            const std::string name = "Effect" + std::to_string(i);
            all[static_cast<std::size_t>(i)] =
                Prefab{name, [name](Transform* p) { return GameObject::Create(name, p); }};
        }
        return all;
    }();
    return templates[static_cast<std::size_t>(type)];
}

TEST_F(ParticleManagerTest, MatchEventsPlayTheirEffectWhereTheyHappen) {
    // Gives each type a template of its own, so an event that plays the wrong effect leaves the
    // expected name unfound.
    for (int i = 0; i < ParticleManager::kTypes; ++i)
        effects->ParticleObjects[static_cast<std::size_t>(i)] =
            &Named(static_cast<ParticleType>(i));
    struct Case {
        const char* event;
        ParticleType effect;
        std::function<void(GameObject&)> happen;
    };
    const Case cases[] = {
        {"pick-up taken", ParticleType::itemPick,
         [](GameObject& o) { o.AddComponent<Collectable>()->BlowUp(nullptr); }},
        {"ballista built", ParticleType::Smoke,
         [](GameObject& o) { o.AddComponent<Balista>()->Activate(); }},
        {"revive", ParticleType::HealthCollectable,
         [](GameObject& o) {
             auto* revive = o.AddComponent<ReviveControlle>();
             revive->StartCoroutine(revive->Revive());
         }},
    };
    const Vector3 at{3.f, 1.f, -4.f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        GameObject* source = GameObject::Create(c.event);
        source->transform()->SetPosition(at);
        c.happen(*source);
        // No frame is stepped in between, so the effect has to be played at once; for the revive
        // that means before the coroutine first waits.
        GameObject* played = GameObject::Find(Named(c.effect).name);
        ASSERT_NE(played, nullptr);
        EXPECT_LT(Vector3::Distance(played->transform()->position(), at), 1e-4f);
        Destroy(played);
        world.StepFrame();
    }
}

}  // namespace
}  // namespace game

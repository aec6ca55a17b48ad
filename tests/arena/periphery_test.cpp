/*
 * Exercises small arena components one at a time, building in code the few objects each needs,
 * stepping the simulated world and reading back transforms, velocities, colliders, the log or a
 * written file. Components that need their fields or children in place on waking are built through
 * a prefab and Instantiate; others are added to live objects and configured before the first step.
 * The fixture adds the user data singleton that holds the saved level, which the zone bar depends
 * on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "engine/core/time.h"

#include "arena/actors/enemy_stats_scriptable_object.h"
#include "arena/actors/obstacle_collision_dedection.h"
#include "arena/actors/raggdoll_activator.h"
#include "arena/actors/targeting_system.h"
#include "arena/decor/fuse_bomb.h"
#include "arena/match/csv_writer.h"
#include "arena/match/obstacle_positioner.h"
#include "arena/match/zoning_controller.h"
#include "arena/match/zoning_scriptable_object.h"
#include "engine/assets/resources.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/image.h"
#include "shell/user_data_manager.h"
#include "tests/arena/arena_fixture.h"

namespace game {
namespace {

class PeripheryTest : public testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
    }

    static void SaveLevel(int level) {
        UserDataManager::Singleton()->UserData.Progress.Level = level;
    }

    /// A zone bar of six hidden grey segments, built as a prefab so its fields are set on wake.
    ZoningController* MakeZoneBar(GameObject* upgradeBar) {
        // The lambda captures by reference, which holds because the prefab is instantiated before
        // this function returns.
        const Prefab prefab{
            "ZoneBar", [&](Transform* parent) {
                GameObject* root = GameObject::Create("ZoneBar", parent);
                auto* bar = root->AddComponent<ZoningController>();
                for (int i = 0; i < ZoningController::kLevelsPerZone; ++i) {
                    GameObject* part = GameObject::Create("Part", root->transform());
                    // Segments start hidden, so one found active later was switched on by the bar.
                    part->SetActive(false);
                    auto* image = part->AddComponent<Image>();
                    image->color = Color::gray;
                    bar->Parts.push_back(image);
                }
                bar->ZoneImage =
                    GameObject::Create("Zone", root->transform())->AddComponent<Image>();
                bar->CastleUpgradeBar = upgradeBar;
                return root;
            }};
        return Instantiate(prefab)->GetComponent<ZoningController>();
    }

    static Rigidbody* LooseBody(const Vector3& position) {
        GameObject* object = GameObject::Create("Loose");
        object->transform()->SetPosition(position);
        object->AddComponent<BoxCollider>();
        auto* body = object->AddComponent<Rigidbody>();
        // Without gravity, a velocity seen later comes from the push under test and not from
        // falling.
        body->SetUseGravity(false);
        return body;
    }
};

TEST_F(PeripheryTest, ZoneBarFillsTheLevelsOfTheZoneAndShowsTheNextZone) {
    auto zones = std::make_shared<ZoningScriptableObject>();
    for (int i = 0; i < ZoningController::kZoneCount; ++i)
        zones->ZoneTempletes.push_back({"zone_" + std::to_string(i), nullptr});
    // The table must be registered under this path before a bar is made, since the bar takes its
    // pictures from it.
    engine::Resources::Register("ScriptableObjects/ZoningScriptableObject", zones);
    struct Case {
        int level;
        int shown;
        std::string picture;
    };
    // A zone has six levels. Level 6 ends the first zone: six segments and the picture of zone 1.
    // Level 7 opens the second: one segment and zone 2. Level 66 ends the zone with index (66 - 1)
    // / 6 = 10, and the picture after it wraps round to zone 0.
    for (const Case& c : std::vector<Case>{{6, 6, "zone_1"}, {7, 1, "zone_2"}, {66, 6, "zone_0"}}) {
        SCOPED_TRACE(c.level);
        SaveLevel(c.level);
        GameObject* upgradeBar = GameObject::Create("CastleUpgradeBar");
        ZoningController* bar = MakeZoneBar(upgradeBar);
        int shown = 0;
        for (std::size_t i = 0; i < bar->Parts.size(); ++i) {
            const Image& part = *bar->Parts[i];
            if (!part.gameObject()->activeSelf()) continue;
            ++shown;
            // Among the shown segments, the first in the list keeps a colour other than the filled
            // one, and those after it carry the filled colour.
            EXPECT_EQ(part.color == ZoningController::kFilledColor, i > 0) << "segment " << i;
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(bar->ZoneImage->sprite, c.picture);
        EXPECT_FALSE(upgradeBar->activeSelf());
        Destroy(bar->gameObject());
    }
}

TEST_F(PeripheryTest, ObstaclesFaceTheCentreExceptOneStandingOnIt) {
    const Prefab prefab{
        "Obstacles", [](Transform* parent) {
            GameObject* root = GameObject::Create("Obstacles", parent);
            root->AddComponent<ObstaclePositioner>();
            GameObject::Create("East", root->transform())->transform()->SetPosition({10, 0, 0});
            GameObject* centre = GameObject::Create("Centre", root->transform());
            // An obstacle at the centre has no direction to face, so it must keep the rotation it
            // was given, here 30 degrees; the one at x 10 turns to face -x.
            centre->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
            return root;
        }};
    GameObject* root = Instantiate(prefab);
    const Vector3 east = root->transform()->GetChild(0)->forward();
    EXPECT_NEAR(east.x, -1.f, 1e-5f);
    EXPECT_NEAR(east.z, 0.f, 1e-5f);
    const Quaternion centre = root->transform()->GetChild(1)->rotation();
    EXPECT_NEAR(Quaternion::Angle(centre, Quaternion::Euler(0, 30, 0)), 0.f, 1e-3f);
}

TEST_F(PeripheryTest, FuseBombArmsAfterASecondThenPushesOnlyWhatIsInsideAndVanishes) {
    // With a radius of 5, the body at 2 m is within reach and the one at 9 m is not.
    Rigidbody* inside = LooseBody({2, 0, 0});
    Rigidbody* outside = LooseBody({9, 0, 0});
    GameObject* object = GameObject::Create("Bomb");
    auto* collider = object->AddComponent<SphereCollider>();
    // The collider and domb both start off, so finding them on shows that the bomb armed itself.
    collider->SetEnabled(false);
    GameObject* domb = GameObject::Create("Domb", object->transform());
    domb->SetActive(false);
    auto* bomb = object->AddComponent<FuseBomb>();
    bomb->radius = 5.f;
    bomb->Collider = collider;
    bomb->domb = domb;
    // The Ref turns false once the object is destroyed, so the wait below can test it; a raw
    // pointer would dangle.
    const Ref<GameObject> alive(object);
    const float placed = engine::Time::time();

    ASSERT_TRUE(world.RunUntil([&] { return collider->enabled(); }, 200));
    EXPECT_NEAR(engine::Time::time() - placed, FuseBomb::kArmDelay, 0.05f);
    EXPECT_TRUE(domb->activeSelf());
    ASSERT_TRUE(world.RunUntil([&] { return !alive; }, 400));
    // Measured from placement, so the arm delay and the fuse add up.
    EXPECT_NEAR(engine::Time::time() - placed, FuseBomb::kArmDelay + FuseBomb::kFuseSeconds, 0.05f);
    world.StepFrames(2);
    EXPECT_GT(inside->velocity().x, 0.f);  // away from the bomb
    EXPECT_EQ(outside->velocity(), Vector3::zero);
}

TEST_F(PeripheryTest, WalkingIntoALooseBodyPushesItAlongTheWalk) {
    GameObject* walker = GameObject::Create("Walker");
    auto* controller = walker->AddComponent<engine::CharacterController>();
    walker->AddComponent<ObstacleCollisionDedectiıon>();
    Rigidbody* loose = LooseBody({1.2f, 1, 0});
    Rigidbody* fixed = LooseBody({-1.2f, 1, 0});
    // A kinematic body is not driven by pushes, so it must still be at rest after the walker heads
    // its way.
    fixed->SetIsKinematic(true);
    world.StepFrame();
    controller->Move({0.5f, 0, 0});
    // The second move goes the opposite way, toward the kinematic body at x -1.2.
    controller->Move({-0.5f, 0, 0});
    world.StepFrames(2);
    EXPECT_GT(loose->velocity().x, 0.f);
    EXPECT_EQ(fixed->velocity(), Vector3::zero);
}

TEST_F(PeripheryTest, TargetingKeepsItsTargetUnlessAVisibleOneIsClearlyNearer) {
    auto* targeting = GameObject::Create("Targeting")->AddComponent<TargetingSystem>();
    targeting->Hero = hero;
    auto makeEnemy = [](const Vector3& at) {
        GameObject* object = GameObject::Create("Enemy");
        object->transform()->SetPosition(at);
        return object->AddComponent<Enemy>();
    };
    Enemy* far = makeEnemy({0, 0, 10});
    Enemy* near = makeEnemy({0, 0, 5});
    Enemy* dead = makeEnemy({0, 0, 1});
    // The dead enemy is the nearest of the three at 1 m, so it would win the closest search if it
    // were not dropped first.
    dead->isAlive = false;
    targeting->EnemiesInRange = {far, near, dead};
    EXPECT_EQ(targeting->SortListToClosestDistance(*hero->transform()), near);
    EXPECT_EQ(targeting->SortListToLongestDistance(*hero->transform()), far);
    EXPECT_EQ(targeting->EnemiesInRange.size(), 2u);  // the dead one is dropped

    Enemy* offered = far;
    // Captures `offered` by reference, so changing that variable changes what the next FindTarget
    // is offered.
    targeting->TargetingMethod = [&offered](Transform&) { return offered; };
    targeting->FindTarget();
    EXPECT_EQ(TargetingSystem::TargetedEnemy.Get(), far);
    offered = near;  // nearer, but no camera sees it
    targeting->FindTarget();
    EXPECT_EQ(TargetingSystem::TargetedEnemy.Get(), far);

    targeting->EnemiesInRange.clear();
    // With nobody in range the target is cleared and the cursor hidden. The target is static, so
    // without this step it would outlast the list.
    targeting->FindTarget();
    EXPECT_FALSE(TargetingSystem::TargetedEnemy);
    EXPECT_FALSE(targeting->isCursorVisible);
}

TEST_F(PeripheryTest, RagdollHandsTheBonesToPhysics) {
    const Prefab prefab{"Ragdoll", [](Transform* parent) {
                            GameObject* root = GameObject::Create("Ragdoll", parent);
                            root->AddComponent<CapsuleCollider>();
                            auto* activator = root->AddComponent<Raggdoll::RaggdollActivator>();
                            GameObject* bone = GameObject::Create("Bone", root->transform());
                            auto* body = bone->AddComponent<Rigidbody>();
                            // The bone starts as an animated one does, kinematic and with its
                            // collider off, so both changes checked below come from EnableRagdoll.
                            body->SetIsKinematic(true);
                            auto* collider = bone->AddComponent<BoxCollider>();
                            collider->SetEnabled(false);
                            activator->bones.push_back(body);
                            activator->colliders.push_back(collider);
                            return root;
                        }};
    auto* ragdoll = Instantiate(prefab)->GetComponent<Raggdoll::RaggdollActivator>();
    Transform* died = nullptr;
    ragdoll->OnDeath.Add([&died](Transform* at) { died = at; });
    ragdoll->EnableRagdoll();
    EXPECT_TRUE(ragdoll->isRagdollActive());
    EXPECT_FALSE(ragdoll->bones[0]->isKinematic());
    EXPECT_TRUE(ragdoll->colliders[0]->enabled());
    EXPECT_FALSE(ragdoll->GetComponent<CapsuleCollider>()->enabled());
    // Listeners are handed the root's transform, not a bone's.
    EXPECT_EQ(died, ragdoll->transform());
    // The root has no Animator; that is logged, and the rest of the switch still takes place.
    EXPECT_TRUE(world.log().Contains("There's no Animator component assigned."));
    ragdoll->DisableCollisions();
    // The check is on the layer: the bone's object is moved to "DeadAI".
    EXPECT_EQ(ragdoll->colliders[0]->gameObject()->layer, LayerMask::NameToLayer("DeadAI"));
}

TEST(EnemyStats, AWorldReadsTheRowAfterItAndPastTheListReadsOne) {
    EnemyStatsScriptableObject stats;
    // Each row is health, then damage. World 0 reads row 1 and gets 4 and 5; world 1 would need
    // row 2, past the end, and gets 1. The assault list stays empty, so it gives 1 even for world
    // 0.
    stats.SniperStats = {{2, 3}, {4, 5}};
    EXPECT_EQ(stats.GetSniperHealth(0), 4);
    EXPECT_EQ(stats.GetSniperDamage(0), 5);
    EXPECT_EQ(stats.GetSniperHealth(1), 1);
    EXPECT_EQ(stats.GetAssaultDamage(0), 1);
}

TEST_F(PeripheryTest, CsvWriterAppendsAHeaderThenARowEveryTenSeconds) {
    // The level is built with nothing in it, which is why the block count in both rows is 0.
    MakeLevel([](Level&, Transform*) {});
    auto* writer = GameObject::Create("CSVWriter")->AddComponent<CSVWriter>();
    writer->TestNo = 3;
    // 21 s passes the marks at 10 and 20 with a second to spare, and the third row is not due
    // before 30.
    world.StepSeconds(21.f);
    std::ifstream file(world.dataDir() / "Leve.csv");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), " \nTEST 3\nTime,ActiveblockCount,PoolCount\n10,0,300\n20,0,300\n");
}

}  // namespace
}  // namespace game

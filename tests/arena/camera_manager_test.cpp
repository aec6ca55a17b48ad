/*
 * Runs the gameplay camera, its shake, the hero's follower and two decor effects in a headless
 * world and checks distances, targets, shake strength and particles. The camera and its shake
 * share one object, and the manager is handed the camera. The framing tests give the hero castles,
 * have the manager reframe, and then read the distance back from the camera or the log. The decor
 * tests use a plain world, as they need neither hero nor level.
 */
#include "arena/camera_input/camera_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/camera_input/kamerin_shake.h"
#include "arena/camera_input/player_follower.h"
#include "arena/decor/fructured_particle_manager.h"
#include "arena/decor/shake.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/virtual_camera.h"
#include "tests/arena/arena_fixture.h"

namespace game {
namespace {

class CameraManagerTest : public testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        GameObject* body = GameObject::Create("GamePlayCamera");
        camera = body->AddComponent<VirtualCamera>();
        shake = body->AddComponent<KamerinShake>();
        manager = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
        manager->GamePlayCamera = camera;
        // Distances for holdings indices 0, 1 and 2 in the plain cohort; the numbers expected in
        // the framing tests are worked out from these. No frame is stepped here, so a test can
        // choose its cohort first.
        manager->cameraDistances = {30.f, 35.f, 40.f};
    }
    /// Gives the hero castles at these level indices and reframes.
    void HeroCastlesAt(const std::vector<int>& indices) {
        // Only the list is emptied. Castles from an earlier call stay in the world but no longer
        // count as the hero's.
        hero->Castles.clear();
        for (int index : indices) {
            Castle* castle = MakeCastle(nullptr, Vector3::zero);
            castle->castleIndex = index;
            hero->Castles.emplace_back(castle);
        }
        manager->SetCameraDistance();
    }
    // Counts the logged distance changes, so a test can tell a quiet call from one that moved the
    // camera.
    int DistanceLines() const {
        int lines = 0;
        for (const auto& line : world.log().Lines())
            lines += line.text.rfind("Camera distance => ", 0) == 0 ? 1 : 0;
        return lines;
    }

    VirtualCamera* camera = nullptr;
    KamerinShake* shake = nullptr;
    CameraManager* manager = nullptr;
};

// The index is the sum of the level indices plus the castle count minus one: {2, 1} gives 3 + 2 -
// 1 = 4 and {5, 5, 0} gives 10 + 3 - 1 = 12. No castles at all gives -1, so callers must cope with
// a negative index.
TEST_F(CameraManagerTest, TheIndexAddsCastleLevelsAndCountMinusOne) {
    struct Case {
        std::vector<int> indices;
        int a;
    };
    for (const Case& c : {Case{{}, -1}, Case{{0}, 0}, Case{{2, 1}, 4}, Case{{5, 5, 0}, 12}})
        EXPECT_EQ(CameraManager::HoldingsIndex(c.indices), c.a) << c.indices.size();
}

// When extending, the first index past the table still gets the last entry, and each further one
// adds 4: with three entries, index 3 gives 40, 4 gives 44 and 5 gives 48. Without extending,
// indices 7 and 40 both stay at the last entry, 55. A negative index reads the first entry.
TEST_F(CameraManagerTest, DistancesPastThePlainTableGrowByFourAndTheNewTableClamps) {
    const std::vector<float> plain{30.f, 35.f, 40.f};
    const std::vector<float> ab{27.f, 32.f, 37.f, 41.f, 46.f, 50.f, 55.f};
    struct Case {
        const std::vector<float>* table;
        int a;
        bool extend;
        float distance;
    };
    for (const Case& c :
         {Case{&plain, 0, true, 30.f}, Case{&plain, 2, true, 40.f}, Case{&plain, 3, true, 40.f},
          Case{&plain, 4, true, 44.f}, Case{&plain, 5, true, 48.f}, Case{&plain, -1, true, 30.f},
          Case{&ab, 6, false, 55.f}, Case{&ab, 7, false, 55.f}, Case{&ab, 40, false, 55.f}})
        EXPECT_FLOAT_EQ(CameraManager::DistanceAt(*c.table, c.a, c.extend), c.distance)
            << "a = " << c.a;
    // An empty table has no entry to clamp to, so the answer is 0.
    EXPECT_FLOAT_EQ(CameraManager::DistanceAt({}, 3, true), 0.f);
}

TEST_F(CameraManagerTest, AFreshMatchFramesEntryZeroAndFollowsTheHero) {
    for (AB cohort : {AB::Control1, AB::NewCamera}) {
        UseCohort(cohort);
        // Neither table holds 99, so a distance left over from before Start cannot pass. Start is
        // called by hand so that one manager can start once under each cohort. The hero has no
        // castles here, which makes the index -1 and picks entry zero.
        camera->cameraDistance = 99.f;
        manager->Start();
        EXPECT_FLOAT_EQ(camera->cameraDistance, cohort == AB::NewCamera ? 27.f : 30.f);
        EXPECT_EQ(camera->Follow.Get(), hero->transform());
        EXPECT_EQ(camera->LookAt.Get(), hero->transform());
        EXPECT_EQ(manager->GameManager.Get(), gameManager);
    }
}

TEST_F(CameraManagerTest, TheFramingWidensAsTheHerosCastlesGrowAndLogsEachChange) {
    world.StepFrame();
    HeroCastlesAt({0});
    EXPECT_FLOAT_EQ(camera->cameraDistance, 30.f);
    // One castle at level 1 gives 1 + 1 - 1 = 1, the second entry. Adding a castle at level 0
    // below gives 1 + 2 - 1 = 2, so a new castle widens the view even at the lowest level.
    HeroCastlesAt({1});
    EXPECT_FLOAT_EQ(camera->cameraDistance, 35.f);
    HeroCastlesAt({1, 0});
    EXPECT_FLOAT_EQ(camera->cameraDistance, 40.f);
    HeroCastlesAt({3, 2});
    EXPECT_FLOAT_EQ(camera->cameraDistance, 40.f + 4.f * 3.f);  // a = 6, three past the end
    HeroCastlesAt({3, 2});
    EXPECT_EQ(DistanceLines(), 3);  // 35, 40, 52: the unchanged calls are quiet
}

TEST_F(CameraManagerTest, NewCameraKeepsItsWidestEntryForHoldingsBeyondTheTable) {
    UseCohort(AB::NewCamera);
    // The index is 15 + 3 - 1 = 17, far beyond the seven entries, and this cohort clamps instead
    // of extending.
    HeroCastlesAt({5, 5, 5});
    EXPECT_FLOAT_EQ(camera->cameraDistance, 55.f);
    // A whole number is a table index, while a float sets the distance itself, so the type of the
    // literal decides what the call means.
    manager->SetCameraDistance(12);
    EXPECT_FLOAT_EQ(camera->cameraDistance, 55.f);
    manager->SetCameraDistance(-3);
    EXPECT_FLOAT_EQ(camera->cameraDistance, 27.f);
}

TEST_F(CameraManagerTest, AMeteorShowersFixedDistanceGivesWayToTheCastlesAfterwards) {
    HeroCastlesAt({1});
    manager->SetCameraDistance(60.f);
    EXPECT_FLOAT_EQ(manager->GetCameraDistance(), 60.f);
    // The fixed 60 is not kept: the call without an argument works the distance out from the
    // castles again, and one at level 1 gives 35.
    manager->SetCameraDistance();
    EXPECT_FLOAT_EQ(manager->GetCameraDistance(), 35.f);
}

TEST_F(CameraManagerTest, WithoutAGameplayCameraEveryDistanceCallIsANoOp) {
    manager->GamePlayCamera = nullptr;
    // All three ways to set a distance are tried: from the castles, by index and as a fixed value.
    // Each must return without touching the missing camera or writing a log line.
    HeroCastlesAt({2});
    manager->SetCameraDistance(1);
    manager->SetCameraDistance(50.f);
    EXPECT_FLOAT_EQ(manager->GetCameraDistance(), CameraManager::kNoCameraDistance);
    EXPECT_EQ(DistanceLines(), 0);
}

TEST_F(CameraManagerTest, AShakeStartsAtItsIntensityAndFadesToNothing) {
    world.StepFrame();
    EXPECT_FLOAT_EQ(camera->amplitudeGain, 0.f);
    Time::SetTimeScale(1.f);
    // Small frames keep the half-way check tight. At 0.075 s of 0.15 s the strength is 2.4 / 2 =
    // 1.2, and one frame is worth 2.4 * 0.01 / 0.15 = 0.16, which the tolerance of 0.2 covers.
    world.frameTime = 0.01f;
    shake->ShakeCamera(2.4f, 0.15f);
    EXPECT_FLOAT_EQ(camera->amplitudeGain, 2.4f);
    world.StepSeconds(0.075f);
    EXPECT_NEAR(camera->amplitudeGain, 1.2f, 0.2f);
    // Brings the total to 0.155 s, just past the end, where the strength has to be exactly zero.
    world.StepSeconds(0.08f);
    EXPECT_FLOAT_EQ(camera->amplitudeGain, 0.f);
    // A new shake replaces a running one.
    shake->ShakeCamera(2.4f, 0.15f);
    // At 0.1 s the old shake still has 0.05 s left, so the next call meets a running one. Strength
    // and timer must then be those of the new shake, not a sum or a maximum.
    world.StepSeconds(0.1f);
    shake->ShakeCamera(1.f, 1.f);
    EXPECT_FLOAT_EQ(camera->amplitudeGain, 1.f);
    EXPECT_FLOAT_EQ(shake->shakeTimer, 1.f);
}

TEST_F(CameraManagerTest, HitsOnTheHeroShakeTheCameraAndHitsOnEnemiesDoNot) {
    world.StepFrame();
    Enemy* enemy = GameObject::Create("Enemy")->AddComponent<Enemy>();
    world.StepFrame();
    enemy->GetDamage(true, false, false);
    EXPECT_FLOAT_EQ(camera->amplitudeGain, 0.f);
    hero->GetDamage(true, true, false);
    EXPECT_FLOAT_EQ(camera->amplitudeGain, KamerinShake::kHitIntensity);
    // Lets the first shake die out, so the strength read after DropCubes can only come from that
    // call.
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(camera->amplitudeGain, 0.f);
    hero->DropCubes(false);
    EXPECT_FLOAT_EQ(camera->amplitudeGain, KamerinShake::kHitIntensity);
}

TEST_F(CameraManagerTest, TheWinFliesTheCameraToTheLastEnemy) {
    world.StepFrame();
    hero->transform()->SetPosition({0.f, 0.f, 5.f});
    Enemy* last = GameObject::Create("LastEnemy")->AddComponent<Enemy>();
    last->transform()->SetPosition({10.f, 0.f, -4.f});
    gameManager->finalEnemy = last;
    gameManager->StartCoroutine(gameManager->WinGame());
    // The target is read without stepping a frame, so WinGame has to swap it before its first
    // wait.
    Transform* target = camera->Follow.Get();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->gameObject()->name, "CameraTarget");
    EXPECT_EQ(camera->LookAt.Get(), target);
    world.StepSeconds(1.f);  // 0.25 s of game time in the slow motion: the 0.5 s move is half way
    // Three seconds at that slow rate are 0.75 s of game time, enough to finish the 0.5 s move.
    // The end point is the enemy's position raised by 1.
    world.StepSeconds(2.f);
    const Vector3 expected{10.f, 1.f, -4.f};
    EXPECT_LT((target->position() - expected).magnitude(), 0.05f);
}

class ShakeTest : public engine::testing::WorldTest {};

TEST_F(ShakeTest, AShakeEndsWhereItStartedInItsParentsSpaceWhateverTheParentDoes) {
    GameObject* parent = GameObject::Create("Parent");
    // Double scale keeps local and world positions apart: local {1, 2, 3} is world {2, 4, 6}. Once
    // the parent moves, restoring a remembered world position would give the wrong local one.
    parent->transform()->SetLocalScale({2.f, 2.f, 2.f});
    GameObject* object = GameObject::Create("Shaken", parent->transform());
    object->transform()->SetLocalPosition({1.f, 2.f, 3.f});
    auto* shake = object->AddComponent<Shake>();
    world.StepFrame();
    // The first pass lets the shake run out and the second cuts it short. Both use the same
    // object, so the second also shows that a finished shake can be started again.
    for (bool finishEarly : {false, true}) {
        // Setting the flag is only a request; the shake begins in the frames that follow.
        shake->start = true;
        world.StepFrames(3);
        ASSERT_TRUE(shake->IsShaking());
        EXPECT_NE(object->transform()->localPosition(), (Vector3{1.f, 2.f, 3.f}));
        // The parent moves and turns while the shake runs.
        parent->transform()->SetPosition({5.f, 0.f, 5.f});
        parent->transform()->SetEulerAngles({0.f, 90.f, 0.f});
        if (finishEarly)
            shake->FinishShake();
        else
            world.StepSeconds(shake->duration + 0.1f);
        EXPECT_FALSE(shake->IsShaking());
        EXPECT_EQ(object->transform()->localPosition(), (Vector3{1.f, 2.f, 3.f}));
    }
}

TEST_F(CameraManagerTest, AFollowerKeepsLevelWithTheHeroOnTheMiddleLine) {
    auto* follower = GameObject::Create("Follower")->AddComponent<PlayerFollower>();
    // The follower is given no target. It takes height and depth from the hero but keeps x at 0,
    // so {7, 1.5, -3} becomes {0, 1.5, -3}.
    hero->transform()->SetPosition({7.f, 1.5f, -3.f});
    world.StepFrame();
    EXPECT_EQ(follower->transform()->position(), (Vector3{0.f, 1.5f, -3.f}));
}

TEST_F(ShakeTest, AnEmitPutsTwoParticlesOfTheColourAtThePoint) {
    GameObject* object = GameObject::Create("Fractured");
    // Far from the emit point, so particles born at the system's own position would fail the
    // distance check.
    object->transform()->SetPosition({50.f, 0.f, 0.f});
    auto* system = object->AddComponent<ParticleSystem>();
    // With no play on awake and no steady rate, the particles counted below come from Emit alone.
    // It also means that Emit has to start the system itself for the final check to hold.
    system->playOnAwake = false;
    system->rateOverTime = 0.f;
    auto* manager = object->AddComponent<FructuredParticleManager>();
    manager->system1 = system;
    world.StepFrame();
    EXPECT_EQ(FructuredParticleManager::Singleton.Get(), manager);
    manager->Emit({1.f, 2.f, 3.f}, Color::red);
    ASSERT_EQ(system->particleCount(), 2);
    for (const ParticleSystem::Particle& particle : system->particles()) {
        EXPECT_LT((particle.position - Vector3{1.f, 2.f, 3.f}).magnitude(), 1e-4f);
        EXPECT_EQ(particle.color, Color::red);
    }
    EXPECT_TRUE(system->isPlaying());
}

}  // namespace
}  // namespace game

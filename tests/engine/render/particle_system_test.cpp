/*
 * Runs a particle system on a fixed time step and counts its particles through emission, ageing,
 * pausing, stopping and disabling. The fixture opens a construction phase and leaves it open, so a
 * test can still change settings before Start() closes it and the system wakes up. With a rate of
 * 8 per second and a step of 0.125 s, one particle appears per frame, which makes the counts
 * exact.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_registry.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::WorldTest {
protected:
    ParticleSystemTest() {
        world.frameTime = 0.125f;  // exact in binary, so emission counts are exact
        world.engine().BeginConstruction();
        system = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
        system->rateOverTime = 8.f;
        system->startLifetime = 0.5f;
        system->duration = 1.f;
        system->loop = false;
    }
    // Settings that matter at wake-up, such as playOnAwake, have to be set before this call.
    void Start() { world.engine().EndConstruction(); }

    ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, EmitsAtTheRateAndParticlesDieAfterTheirLifetime) {
    Start();
    EXPECT_TRUE(system->isPlaying());
    world.StepFrames(2);  // 0.25 s
    EXPECT_EQ(system->particleCount(), 2);
    world.StepFrames(4);  // 0.75 s: the first two have lived their 0.5 s
    // 0.75 s * 8 = 6 emitted, minus the 2 that died.
    EXPECT_EQ(system->particleCount(), 4);
    for (const ParticleSystem::Particle& particle : system->particles())
        EXPECT_LT(particle.age, system->startLifetime);
}

TEST_F(ParticleSystemTest, StopsEmittingAfterTheDurationUnlessLooping) {
    Start();
    world.StepFrames(8);  // the whole 1 s cycle
    EXPECT_FALSE(system->isEmitting());
    // Emission has ended, but the system counts as playing while particles are still alive.
    EXPECT_TRUE(system->isPlaying());
    world.StepFrames(4);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());

    system->loop = true;
    system->Play();
    world.StepFrames(24);
    EXPECT_TRUE(system->isEmitting());
    // Three cycles in, births and deaths balance at 8 per second * 0.5 s = 4.
    EXPECT_EQ(system->particleCount(), 4);
}

TEST_F(ParticleSystemTest, ParticlesFlyInsideTheConeAtTheStartSpeed) {
    system->shapeAngle = 10.f;
    system->startSpeed = 4.f;
    system->playOnAwake = false;
    Start();
    system->transform()->SetEulerAngles({0.f, 90.f, 0.f});  // +Z now points along +X
    // The rotation is set first because particles take their direction when emitted.
    system->Emit(50);
    for (const ParticleSystem::Particle& particle : system->particles()) {
        EXPECT_NEAR(particle.velocity.magnitude(), 4.f, 1e-4f);
        EXPECT_LE(Vector3::Angle(particle.velocity, Vector3::right), 10.f + 1e-3f);
    }
}

TEST_F(ParticleSystemTest, StopPauseAndClearReachChildSystems) {
    Start();
    world.engine().BeginConstruction();
    auto* child = GameObject::Create("Child", system->transform())->AddComponent<ParticleSystem>();
    // The child wakes here with its own default settings and starts playing.
    world.engine().EndConstruction();
    world.StepFrames(2);
    ASSERT_GT(child->particleCount(), 0);

    system->Pause();
    const int frozen = child->particleCount();
    world.StepFrames(3);
    EXPECT_TRUE(child->isPaused());
    // Pausing stops both emission and ageing, so the count cannot move either way.
    EXPECT_EQ(child->particleCount(), frozen);

    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    EXPECT_EQ(child->particleCount(), 0);

    // Passing false leaves the children out, so the child stays stopped.
    system->Play(false);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, EmitRespectsTheCapAndDisablingClears) {
    system->maxParticles = 5;
    system->playOnAwake = false;
    Start();
    system->Emit(20);
    EXPECT_EQ(system->particleCount(), 5);
    // Emitting by hand works on a stopped system and does not start it.
    EXPECT_FALSE(system->isPlaying());

    system->gameObject()->SetActive(false);
    EXPECT_EQ(system->particleCount(), 0);
    // Deactivating the object also takes the system out of the render registry.
    EXPECT_TRUE(RenderRegistry::Get().renderers().empty());
}

}  // namespace
}  // namespace engine

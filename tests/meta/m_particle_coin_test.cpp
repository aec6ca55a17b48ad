/*
 * Checks a coin burst that frames its targets with its own camera, clamps its emission rate and
 * ends by itself. Play starts a burst after a delay; while it runs the container is shown and the
 * global fog is off, and both are put back at the end. The fixture sets all references on an
 * inactive object before enabling it.
 */
#include "meta/rewards/m_particle_coin.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/render_settings.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using engine::testing::WorldTest;

// A coin burst whose camera frames one target at (2, 1, 5), all angles 0.
class ParticleCoinTest : public WorldTest {
protected:
    void SetUp() override {
        // The parent and the fog turned off below are there to be changed: start-up must detach
        // the coin object and switch the fog on.
        GameObject* holder = GameObject::Create("Holder");
        GameObject* object = GameObject::Create("M_ParticleCoin", holder->transform());
        object->SetActive(false);
        coin = object->AddComponent<M_ParticleCoin>();
        coin->ParticleCamera = GameObject::Create("Camera")->AddComponent<Camera>();
        coin->ParticleCamera->SetAspect(1.f);
        coin->ParticleSystem = GameObject::Create("Coins")->AddComponent<ParticleSystem>();
        coin->Container = GameObject::Create("Container");
        target = GameObject::Create("Target");
        target->transform()->SetPosition({2, 1, 5});
        coin->_targets = {target};
        RenderSettings::current().fog = false;
        object->SetActive(true);
        world.StepFrame();
    }

    M_ParticleCoin* coin = nullptr;
    GameObject* target = nullptr;
};

TEST_F(ParticleCoinTest, CreatedAtTheTopHiddenWithTheFogOn) {
    EXPECT_EQ(coin->transform()->parent(), nullptr);
    EXPECT_TRUE(RenderSettings::current().fog);
    EXPECT_FALSE(coin->Container->activeSelf());
    EXPECT_EQ(M_ParticleCoin::I(), coin);
}

TEST_F(ParticleCoinTest, OneTargetWithoutMarginsPutsTheCameraOnIt) {
    const Vector3 at = coin->ParticleCamera->transform()->position();
    EXPECT_NEAR(at.x, 2.f, 1e-4f);
    EXPECT_NEAR(at.y, 1.f, 1e-4f);
    EXPECT_NEAR(at.z, 5.f, 1e-4f);
    coin->PaddingLeft = coin->PaddingRight = coin->PaddingUp = coin->PaddingDown = 1.f;
    const PositionAndRotation padded = coin->TargetPositionAndRotation(coin->_targets);
    // One unit of padding on each side has to fit into a half angle of 30 degrees: 1 / tan 30 =
    // 1.732, so the camera backs off from z = 5 to about 3.268.
    EXPECT_NEAR(padded.Position.z, 5.f - 1.f / std::tan(30.f * 3.14159265f / 180.f), 1e-3f);
}

TEST_F(ParticleCoinTest, BurstRateIsClampedAndTheBurstEndsAfterItsDelay) {
    // A rate of 5 is raised to 10, and the 1000 below is cut to 300.
    coin->Play(5, 0.f);
    world.StepFrame();
    EXPECT_FLOAT_EQ(coin->ParticleSystem->rateOverTime, 10.f);
    EXPECT_FALSE(RenderSettings::current().fog);
    coin->Play(1000, 1.f);
    world.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(coin->ParticleSystem->rateOverTime, 300.f);
    EXPECT_TRUE(coin->Container->activeSelf());
    // By now 5.7 seconds have passed since the second Play, one of them its delay.
    world.StepSeconds(4.6f);
    EXPECT_FALSE(coin->Container->activeSelf());
    EXPECT_TRUE(RenderSettings::current().fog);
}

TEST_F(ParticleCoinTest, BurstWithNoTargetDoesNothing) {
    coin->_targets.clear();
    coin->Play(100, 0.f);
    world.StepFrame();
    EXPECT_FALSE(coin->Container->activeSelf());
    EXPECT_TRUE(RenderSettings::current().fog);
}

}  // namespace
}  // namespace game

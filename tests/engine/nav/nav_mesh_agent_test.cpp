/*
 * Drives a navigation agent through a simulated world with a ground and a wall, and checks how it
 * arrives, pauses, is moved and has targets refused. Tests set a destination, step the world, then
 * compare the transform with what the agent reports. A recurring theme is which interruptions keep
 * the destination: disabling, stopping and a mesh that is not there yet do, while an unreachable
 * target replaces it with the agent's own position.
 */
#include "tests/engine/nav/nav_fixture.h"

namespace engine::testing {
namespace {

// Start and goal lie on the x axis on opposite sides of the wall at x = 0, so the straight line of
// 12 units between them is blocked and a path has to go round.
constexpr Vector3 kStart{-6.f, 0.f, 0.f};
constexpr Vector3 kGoal{6.f, 0.f, 0.f};

class NavMeshAgentTest : public NavTest {
protected:
    // The geometry is added before the build so that the mesh takes it into account. A failed
    // ASSERT here makes GoogleTest skip the test body.
    void SetUp() override {
        AddGround();
        AddWall();
        ASSERT_TRUE(surface->BuildNavMesh());
    }
    // All three terms are needed. Just after SetDestination the path is still pending, so that
    // state must not pass for arrival; after a refused target there is no path either, but the
    // remaining distance is infinite. Velocity is not looked at, so an agent that has arrived may
    // still be moving.
    bool Arrived(const NavMeshAgent& agent) const {
        return !agent.pathPending() && !agent.hasPath() &&
               agent.remainingDistance() <= agent.stoppingDistance + 0.05f;
    }
    float DistanceToGoal(const NavMeshAgent& agent) const {
        return FlatDistance(agent.transform()->position(), kGoal);
    }
};

struct Braking {
    bool autoBraking;
    float stoppingDistance;
};

class NavMeshAgentArrivalTest : public NavMeshAgentTest,
                                public ::testing::WithParamInterface<Braking> {};

TEST_P(NavMeshAgentArrivalTest, WalksAroundTheWallAndStopsWithinStoppingDistance) {
    NavMeshAgent* agent = SpawnAgent(kStart);
    agent->autoBraking = GetParam().autoBraking;
    agent->stoppingDistance = GetParam().stoppingDistance;
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(kGoal));
    EXPECT_TRUE(agent->pathPending());
    // The navmesh point it heads for, on the floor under the target.
    EXPECT_LT(FlatDistance(agent->destination(), kGoal), 0.01f);
    EXPECT_LT(Mathf::Abs(agent->destination().y), 0.3f);

    bool faced = false;
    const bool arrived = world.RunUntil(
        [&] {
            // Checked on every evaluation, not just at the end, so a shortcut through the wall is
            // caught. The agent's radius widens the forbidden strip in x.
            const Vector3 at = agent->transform()->position();
            EXPECT_FALSE(Mathf::Abs(at.x) < 0.5f + agent->radius && Mathf::Abs(at.z) < 5.f)
                << "walked into the wall at " << at.x << ", " << at.z;
            const Vector3 velocity = agent->velocity();
            // Below speed 1 the direction says little, so only faster movement is judged. A dot
            // product above 0.9 means the agent faces within about 26 degrees of where it is
            // going.
            if (velocity.magnitude() > 1.f)
                faced |= Vector3::Dot(agent->transform()->forward(), velocity.normalized()) > 0.9f;
            return Arrived(*agent);
        },
        60 * 20);
    ASSERT_TRUE(arrived);
    EXPECT_TRUE(faced) << "never turned toward its velocity";
    // Arrival can be reported before the agent stands still, above all without braking. It gets
    // 1.5 s to settle, and the next 0.5 s must then show no drift.
    world.StepSeconds(1.5f);
    const Vector3 rest = agent->transform()->position();
    EXPECT_LE(DistanceToGoal(*agent), agent->stoppingDistance + 0.1f);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Vector3::Distance(agent->transform()->position(), rest), 0.f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Braking, NavMeshAgentArrivalTest,
                         ::testing::Values(Braking{true, 0.f}, Braking{true, 1.5f},
                                           Braking{false, 0.5f}),
                         [](const auto& info) {
                             // GoogleTest needs unique names without spaces or punctuation. The
                             // values give BrakingToThePoint, BrakingToStoppingDistance and
                             // CoastingToStoppingDistance.
                             return std::string(info.param.autoBraking ? "Braking" : "Coasting") +
                                    (info.param.stoppingDistance > 0.f ? "ToStoppingDistance"
                                                                       : "ToThePoint");
                         });

TEST_F(NavMeshAgentTest, KeepsItsDestinationWhileDisabledAndResumesWhenEnabled) {
    NavMeshAgent* agent = SpawnAgent(kStart);
    ASSERT_TRUE(agent->SetDestination({-6.f, 0.f, 8.f}));
    world.StepSeconds(0.5f);

    agent->SetEnabled(false);
    const Vector3 held = agent->transform()->position();
    EXPECT_FALSE(agent->isOnNavMesh());
    // The call returns false because the agent is off the mesh, yet the new destination is stored.
    // After enabling, the agent therefore walks to kGoal and not to the earlier target at z = 8.
    EXPECT_FALSE(agent->SetDestination(kGoal));
    EXPECT_EQ(agent->destination(), kGoal);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3::zero);
    world.StepSeconds(1.f);
    EXPECT_EQ(agent->transform()->position(), held);

    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(world.RunUntil([&] { return Arrived(*agent); }, 60 * 20));
    EXPECT_LT(DistanceToGoal(*agent), 0.1f);
}

TEST_F(NavMeshAgentTest, StandsStillAtTimeScaleZero) {
    NavMeshAgent* agent = SpawnAgent(kStart);
    ASSERT_TRUE(agent->SetDestination(kGoal));
    world.StepSeconds(0.5f);
    // The time scale is global state. The check while it is zero is an EXPECT, so the line that
    // sets it back to 1 runs even if that check fails.
    Time::SetTimeScale(0.f);
    const Vector3 held = agent->transform()->position();
    world.StepSeconds(1.f);
    EXPECT_EQ(agent->transform()->position(), held);

    Time::SetTimeScale(1.f);
    world.StepSeconds(0.5f);
    EXPECT_GT(Vector3::Distance(agent->transform()->position(), held), 0.5f);
}

TEST_F(NavMeshAgentTest, IsStoppedHaltsWithoutForgettingTheDestination) {
    NavMeshAgent* agent = SpawnAgent(kStart);
    ASSERT_TRUE(agent->SetDestination({-6.f, 0.f, 8.f}));
    world.StepSeconds(0.5f);
    agent->isStopped = true;
    // A stopped agent may need time to slow down, so its position is sampled only after 1 s.
    world.StepSeconds(1.f);
    const Vector3 held = agent->transform()->position();
    world.StepSeconds(0.5f);
    EXPECT_NEAR(Vector3::Distance(agent->transform()->position(), held), 0.f, 0.01f);

    agent->isStopped = false;
    EXPECT_TRUE(world.RunUntil([&] { return Arrived(*agent); }, 60 * 10));
}

TEST_F(NavMeshAgentTest, AgentsAddedBeforeTheNavMeshArePlacedWhenItIsBuilt) {
    // Drops the mesh that SetUp built, so the agent is spawned with nothing to stand on, 0.7 above
    // the floor.
    surface->RemoveData();
    NavMeshAgent* agent = SpawnAgent({kStart.x, 0.7f, kStart.z});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(kGoal));
    EXPECT_FALSE(agent->Warp(kStart));
    world.StepFrames(3);

    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform()->position().y, 0.f, 0.15f);  // snapped onto the mesh
    // No second SetDestination is made: the agent reaches kGoal because the earlier call stored it
    // despite returning false.
    EXPECT_TRUE(world.RunUntil([&] { return Arrived(*agent); }, 60 * 20));
}

TEST_F(NavMeshAgentTest, MovingTheTransformReplacesTheAgentThere) {
    NavMeshAgent* agent = SpawnAgent(kStart);
    ASSERT_TRUE(agent->SetDestination(kGoal));
    world.StepSeconds(0.5f);

    agent->transform()->SetPosition({10.f, 0.f, 10.f});
    // A direct change of the transform is picked up by the next frame, and the destination
    // survives it. Warp below needs no frame: nextPosition is right as soon as it returns.
    world.StepFrame();
    EXPECT_LT(FlatDistance(agent->nextPosition(), {10.f, 0.f, 10.f}), 0.2f);
    EXPECT_TRUE(world.RunUntil([&] { return Arrived(*agent); }, 60 * 10));

    EXPECT_TRUE(agent->Warp({-10.f, 0.f, -10.f}));
    EXPECT_LT(FlatDistance(agent->nextPosition(), {-10.f, 0.f, -10.f}), 0.01f);
    // A failed Warp does not leave the agent where it was on the mesh; it ends up off it and
    // refuses destinations until placed again.
    EXPECT_FALSE(agent->Warp({80.f, 0.f, 0.f}));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(kGoal));
    world.StepFrames(3);  // safe off the mesh
}

// A refused target drops the path under way: the agent halts and reads as heading nowhere, its
// destination where it stands, so a caller waiting for its arrival chooses again.
TEST_F(NavMeshAgentTest, UnreachableDestinationIsRefused) {
    NavMeshAgent* agent = SpawnAgent(kStart);
    EXPECT_FALSE(agent->SetDestination({0.f, 0.f, 60.f}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), Mathf::Infinity);
    world.StepFrames(10);
    EXPECT_LT(FlatDistance(agent->transform()->position(), kStart), 0.01f);
    EXPECT_LT(FlatDistance(agent->destination(), kStart), 0.01f);

    ASSERT_TRUE(agent->SetDestination(kGoal));
    world.StepSeconds(0.5f);
    EXPECT_FALSE(agent->SetDestination({0.f, 0.f, 60.f}));
    world.StepSeconds(1.f);
    const Vector3 halted = agent->transform()->position();
    world.StepSeconds(0.5f);
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), halted), 0.01f);
    // Shows that the agent halted on the way and did not simply finish the old path to kGoal.
    EXPECT_GT(FlatDistance(halted, kGoal), 3.f);
    EXPECT_LT(FlatDistance(agent->destination(), agent->transform()->position()), 0.01f);
}

}  // namespace
}  // namespace engine::testing

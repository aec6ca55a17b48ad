/*
 * Checks that obstacles cut holes in a built mesh and that the holes close again. The main measure
 * is the length of the path between two fixed points: about 12 on the open floor, longer when an
 * obstacle blocks the line. Point sampling is used where the exact place of a hole matters.
 * Obstacle changes are picked up when the world steps, so most edits are followed by a frame
 * before measuring.
 */
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/core/objects.h"
#include "tests/engine/nav/nav_fixture.h"

namespace engine::testing {
namespace {

constexpr Vector3 kFrom{-6.f, 0.f, 0.f};
constexpr Vector3 kTo{6.f, 0.f, 0.f};

class NavMeshObstacleTest : public NavTest {
protected:
    void SetUp() override {
        AddGround();
        ASSERT_TRUE(surface->BuildNavMesh());
    }
    // Sets both size and radius, so that either shape has its dimensions, and leaves carving for
    // the test to switch on. At height 1 the 2 unit tall box stands on the floor.
    NavMeshObstacle* AddObstacle(NavMeshObstacleShape shape) {
        GameObject* object = GameObject::Create("Obstacle");
        object->transform()->SetPosition({0.f, 1.f, 0.f});
        auto* obstacle = object->AddComponent<NavMeshObstacle>();
        obstacle->shape = shape;
        obstacle->size = {2.f, 2.f, 8.f};
        obstacle->radius = 2.f;
        return obstacle;
    }
    float PathLengthAcross() const {
        NavMeshPath path;
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_TRUE(NavMesh::CalculatePath(kFrom, kTo, NavMesh::AllAreas, path));
        return PathLength(path);
    }
};

class NavMeshObstacleShapeTest : public NavMeshObstacleTest,
                                 public ::testing::WithParamInterface<NavMeshObstacleShape> {};

TEST_P(NavMeshObstacleShapeTest, CarvingLengthensThePathAndSwitchingItOffRestoresIt) {
    const float open = PathLengthAcross();
    EXPECT_NEAR(open, 12.f, 0.05f);
    NavMeshObstacle* obstacle = AddObstacle(GetParam());
    world.StepFrame();
    EXPECT_NEAR(PathLengthAcross(), open, 0.05f) << "carved without carving on";

    obstacle->carving = true;
    world.StepFrame();
    EXPECT_TRUE(obstacle->isCarved());
    // The shortest way round the bare capsule is about 12.7 and round the box about 14.8, so a
    // margin of 0.5 suits both.
    EXPECT_GT(PathLengthAcross(), open + 0.5f);

    obstacle->carving = false;
    world.StepFrame();
    EXPECT_NEAR(PathLengthAcross(), open, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, NavMeshObstacleShapeTest,
                         ::testing::Values(NavMeshObstacleShape::Box,
                                           NavMeshObstacleShape::Capsule),
                         [](const auto& info) {
                             return info.param == NavMeshObstacleShape::Box ? "Box" : "Capsule";
                         });

TEST_F(NavMeshObstacleTest, DisablingMovingOrDestroyingUncarves) {
    const float open = PathLengthAcross();
    NavMeshObstacle* obstacle = AddObstacle(NavMeshObstacleShape::Box);
    obstacle->carving = true;
    world.StepFrame();
    ASSERT_GT(PathLengthAcross(), open + 0.5f);

    obstacle->SetEnabled(false);
    world.StepFrame();
    EXPECT_NEAR(PathLengthAcross(), open, 0.05f);
    obstacle->SetEnabled(true);
    world.StepFrame();
    EXPECT_GT(PathLengthAcross(), open + 0.5f);

    // The box now covers z from 8 to 16, clear of the line between the two points.
    obstacle->transform()->SetPosition({0.f, 1.f, 12.f});
    world.StepFrame();
    EXPECT_NEAR(PathLengthAcross(), open, 0.05f);
    NavMeshHit hit;
    // The sample is at the centre of the hole, whose nearest side is at least 1 unit away, beyond
    // the 0.5 search radius.
    EXPECT_FALSE(NavMesh::SamplePosition({0.f, 0.f, 12.f}, hit, 0.5f, NavMesh::AllAreas));

    Destroy(obstacle->gameObject());
    // Destruction and the closing of the hole take effect as frames run, so two are stepped.
    world.StepFrames(2);
    EXPECT_TRUE(NavMesh::SamplePosition({0.f, 0.f, 12.f}, hit, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavMeshObstacleTest, BoxCarvesAlongItsYaw) {
    NavMeshObstacle* obstacle = AddObstacle(NavMeshObstacleShape::Box);
    obstacle->size = {1.f, 2.f, 12.f};
    obstacle->transform()->SetEulerAngles({0.f, 45.f, 0.f});  // local +z toward +x +z
    obstacle->carving = true;
    world.StepFrame();
    NavMeshHit hit;
    // The box reaches 6 units along the diagonal and this point is about 4.2 out, so it is carved.
    // The mirrored point below would be carved instead if the yaw were applied the wrong way
    // round.
    EXPECT_FALSE(NavMesh::SamplePosition({3.f, 0.f, 3.f}, hit, 0.3f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({3.f, 0.f, -3.f}, hit, 0.3f, NavMesh::AllAreas));
}

TEST_F(NavMeshObstacleTest, CarvedObstaclesSurviveARebuild) {
    const float open = PathLengthAcross();
    AddObstacle(NavMeshObstacleShape::Capsule)->carving = true;
    // No frame is stepped after carving is switched on, so the rebuild itself has to include the
    // obstacle.
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_GT(PathLengthAcross(), open + 0.5f);
}

}  // namespace
}  // namespace engine::testing

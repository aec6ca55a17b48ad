/*
 * Runs path and ray queries over one fixed layout: a ground split by a wall, plus a detached
 * island. SetUp places all the geometry before it builds the mesh, and the tests only read that
 * mesh through static NavMesh calls. The expected numbers follow from the wall's ends, the agent
 * radius and the gap before the island.
 */
#include "tests/engine/nav/nav_fixture.h"

namespace engine::testing {
namespace {

class NavMeshQueryTest : public NavTest {
protected:
    void SetUp() override {
        AddGround();
        AddWall();
        AddBox({0.f, -0.5f, 40.f}, {4.f, 1.f, 4.f});  // an island nothing reaches
        ASSERT_TRUE(surface->BuildNavMesh());
    }
};

TEST_F(NavMeshQueryTest, CalculatePathGoesAroundTheWall) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // Start, end and at least one turn; a straight line would have only two corners.
    ASSERT_GE(path.corners().size(), 3u);
    EXPECT_NEAR(path.corners().front().x, -5.f, 0.01f);
    EXPECT_NEAR(path.corners().back().x, 5.f, 0.01f);
    // Around an end of the wall (z = +-5) and the agent radius past it.
    EXPECT_GT(PathLength(path), 2.f * std::sqrt(25.f + 25.f));
    // Rejects a corner that lies inside the wall or too close to its ends.
    for (const Vector3& corner : path.corners())
        EXPECT_TRUE(Mathf::Abs(corner.x) >= 1.f || Mathf::Abs(corner.z) > 5.4f) << corner.z;
}

TEST_F(NavMeshQueryTest, CalculatePathReportsPartialAndInvalidPaths) {
    NavMeshPath path;
    // A partial path still returns true, so a caller has to read the status to learn that the goal
    // was not reached. The island starts at z = 38, and the path stops on the near side of the
    // gap.
    EXPECT_TRUE(
        NavMesh::CalculatePath({0.f, 0.f, -10.f}, {0.f, 0.f, 40.f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners().back().z, 15.f);

    EXPECT_FALSE(
        NavMesh::CalculatePath({0.f, 0.f, -10.f}, {90.f, 0.f, 0.f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    // The path object still held the partial route, so a failed call has to clear the old corners.
    EXPECT_TRUE(path.corners().empty());

    EXPECT_FALSE(NavMesh::CalculatePath({-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, 0, path));
}

TEST_F(NavMeshQueryTest, RaycastStopsAtTheWallEdge) {
    NavMeshHit hit;
    // True means that the ray was blocked, not that it arrived.
    EXPECT_TRUE(NavMesh::Raycast({-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, hit, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, -1.1f, 0.15f);  // half the wall plus the eroded radius
    EXPECT_NEAR(hit.normal.x, -1.f, 0.01f);

    EXPECT_FALSE(NavMesh::Raycast({-5.f, 0.f, 0.f}, {-5.f, 0.f, 8.f}, hit, NavMesh::AllAreas));
    // An unblocked ray reports its end point as the position.
    EXPECT_NEAR(hit.position.z, 8.f, 0.01f);
}

}  // namespace
}  // namespace engine::testing

/*
 * Builds navigation meshes from scene boxes and probes them for the nearest walkable point. Each
 * test places boxes through the fixture, calls BuildNavMesh on a surface and then queries with the
 * static NavMesh::SamplePosition, which takes no surface. What a query sees is therefore shared
 * state left by earlier builds, and the last two tests pin down when that state survives and when
 * it goes away.
 */
#include "engine/core/objects.h"
#include "tests/engine/nav/nav_fixture.h"

namespace engine::testing {
namespace {

using NavMeshSurfaceTest = NavTest;

TEST_F(NavMeshSurfaceTest, SamplePositionFindsGroundAndRefusesWhatIsOffIt) {
    AddGround();
    // The blocker covers x and z from -2 to 2. Its centre is at least 2 from open ground, out of
    // reach of a search of 1, while x = 3 lies 1 past its face.
    AddBox({0.f, 1.f, 0.f}, {4.f, 2.f, 4.f}, false);
    ASSERT_TRUE(surface->BuildNavMesh());
    ASSERT_TRUE(surface->hasData());

    struct Case {
        const char* what;
        Vector3 point;
        float maxDistance;
        bool found;
    };
    const Case cases[] = {
        {"on the ground", {8.f, 0.5f, 8.f}, 1.f, true},
        {"far off the mesh", {50.f, 0.f, 50.f}, 2.f, false},
        {"too high above it", {8.f, 3.f, 8.f}, 1.f, false},
        {"inside the blocker", {0.f, 0.f, 0.f}, 1.f, false},
        {"beside the blocker, outside the agent radius", {3.f, 0.f, 0.f}, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance, NavMesh::AllAreas), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_NEAR(hit.position.x, c.point.x, 0.01f);
            EXPECT_NEAR(hit.position.y, 0.f, 0.15f);
            EXPECT_LE(hit.distance, c.maxDistance);
        }
    }
}

TEST_F(NavMeshSurfaceTest, SourcesFollowTheirTransformsScale) {
    GameObject* scaled = GameObject::Create("Scaled", level->transform());
    scaled->transform()->SetLocalScale({20.f, 1.f, 20.f});
    // Scaled by 20, the unit box spans -10 to 10: 8 is on it, and 11 is a full unit past its edge,
    // beyond the search of 0.5. Unscaled it would end at 0.5.
    AddBox({0.f, -0.5f, 0.f}, {1.f, 1.f, 1.f}, true, scaled->transform());
    ASSERT_TRUE(surface->BuildNavMesh());

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({8.f, 0.f, -8.f}, hit, 0.5f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({11.f, 0.f, 0.f}, hit, 0.5f, NavMesh::AllAreas));
}

TEST_F(NavMeshSurfaceTest, CollectObjectsChoosesWhichSourcesCount) {
    AddGround(10.f);
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    elsewhere->transform()->SetPosition({100.f, 0.f, 0.f});
    // The position is in world space although a parent is given: taken as local, the box would
    // land at x = 200 and the query at 100 would miss it.
    AddBox({100.f, -0.5f, 0.f}, {10.f, 1.f, 10.f}, true, elsewhere->transform());

    for (const auto& [mode, foundElsewhere] :
         {std::pair{CollectObjects::Children, false}, std::pair{CollectObjects::All, true}}) {
        surface->collectObjects = mode;
        ASSERT_TRUE(surface->BuildNavMesh());
        NavMeshHit hit;
        EXPECT_TRUE(NavMesh::SamplePosition({0.f, 0.f, 0.f}, hit, 0.5f, NavMesh::AllAreas));
        EXPECT_EQ(NavMesh::SamplePosition({100.f, 0.f, 0.f}, hit, 0.5f, NavMesh::AllAreas),
                  foundElsewhere);
    }
}

TEST_F(NavMeshSurfaceTest, FailedBuildLogsWhyAndKeepsThePreviousNavMesh) {
    AddGround();
    ASSERT_TRUE(surface->BuildNavMesh());

    surface->settings.tileSize = 400;
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_TRUE(world.log().ContainsError("tileSize 400 is out of range"));
    EXPECT_TRUE(surface->hasData());

    GameObject* empty = GameObject::Create("Empty");
    // The ground is still in the scene, so this also shows that a new surface does not collect
    // from the whole scene by default.
    EXPECT_FALSE(empty->AddComponent<NavMeshSurface>()->BuildNavMesh());
    EXPECT_TRUE(world.log().ContainsError("no enabled NavMeshSource"));
}

TEST_F(NavMeshSurfaceTest, RemovingDataOrTheSurfaceUnloadsTheNavMesh) {
    AddGround();
    NavMeshHit hit;
    ASSERT_TRUE(surface->BuildNavMesh());

    surface->RemoveData();
    EXPECT_FALSE(surface->hasData());
    EXPECT_FALSE(NavMesh::SamplePosition({0.f, 0.f, 0.f}, hit, 1.f, NavMesh::AllAreas));

    // Without this rebuild the last query would fail anyway and say nothing about destroying the
    // level.
    ASSERT_TRUE(surface->BuildNavMesh());
    Destroy(level);
    world.StepFrame();
    EXPECT_FALSE(NavMesh::SamplePosition({0.f, 0.f, 0.f}, hit, 1.f, NavMesh::AllAreas));
}

}  // namespace
}  // namespace engine::testing

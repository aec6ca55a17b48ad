// A level object with a NavMeshSurface and helpers to lay out box geometry and agents.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/math.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/nav_mesh_surface.h"
#include "tests/support/test_world.h"

namespace engine::testing {

// Base for the navigation tests. It prepares an empty level and surface but builds no mesh: a test
// adds its boxes first and then calls BuildNavMesh, because the mesh is made from the geometry
// present at that time.
class NavTest : public WorldTest {
protected:
    // The time scale is global, so a test that sets it to 0 would otherwise freeze the ones that
    // run after it.
    void TearDown() override { Time::SetTimeScale(1.f); }

    NavMeshSource* AddBox(const Vector3& position, const Vector3& size, bool walkable = true,
                          Transform* parent = nullptr) {
        GameObject* box = GameObject::Create("Box", parent ? parent : level->transform());
        box->transform()->SetPosition(position);
        auto* source = box->AddComponent<NavMeshSource>();
        source->size = size;
        source->walkable = walkable;
        return source;
    }
    /// A square floor whose top is at y = 0.
    void AddGround(float side = 30.f) { AddBox({0.f, -0.5f, 0.f}, {side, 1.f, side}); }
    /// A wall across x = 0 from z = -5 to 5.
    void AddWall() { AddBox({0.f, 1.f, 0.f}, {1.f, 2.f, 10.f}, false); }

    // The position is set before the component is added, so the agent starts out at that spot.
    NavMeshAgent* SpawnAgent(const Vector3& at) {
        GameObject* body = GameObject::Create("Agent");
        body->transform()->SetPosition(at);
        return body->AddComponent<NavMeshAgent>();
    }

    // Sums the straight pieces between corners; a path with fewer than two corners has length 0.
    static float PathLength(const NavMeshPath& path) {
        float length = 0.f;
        for (size_t i = 1; i < path.corners().size(); ++i)
            length += Vector3::Distance(path.corners()[i - 1], path.corners()[i]);
        return length;
    }
    static float FlatDistance(const Vector3& a, const Vector3& b) {
        return Vector2::Distance({a.x, a.z}, {b.x, b.z});
    }

    GameObject* level = GameObject::Create("Level");
    // Initialized from level, so it must stay declared after it.
    NavMeshSurface* surface = level->AddComponent<NavMeshSurface>();
};

}  // namespace engine::testing

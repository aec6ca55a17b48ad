// BrickLoopTest: a small arena for the brick loop: the hero's castle, a pile of ground bricks and
// fighters fitted with their stack rig and pick-up trigger.
#pragma once

#include <string>
#include <vector>

#include "arena/pickups/block.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/actor_rig.h"
#include "scenes/castle_prefab.h"
#include "tests/arena/arena_fixture.h"

namespace game::testing {

class BrickLoopTest : public ArenaTest {
protected:
    static constexpr Vector3 kHeroCastle{0, 0, -14};

    void SetUp() override {
        ArenaTest::SetUp();
        hero->color = Color{0.2f, 0.4f, 1.f, 1.f};
        scenes::ActorRig::Fit(*hero);
    }

    /// The hero's castle, `bricks` ground bricks in a pile at the origin, and the kick-off.
    Level* MakeArena(int bricks = 10) {
        Level* level = MakeLevel([&](Level& level, Transform* root) {
            level.PlayerCastle =
                scenes::CastlePrefab::Build("PlayerCastle", root, kHeroCastle, hero->color);
            GameObject* start = GameObject::Create("PlayerStart", root);
            start->transform()->SetPosition({0, 0, -6});
            level.playerStartPos = start->transform();
            GameObject* ground = GameObject::Create("Ground", root);
            ground->transform()->SetPosition({0, -0.1f, 0});
            ground->transform()->SetLocalScale({60, 0.2f, 60});
            ground->AddComponent<BoxCollider>();
            MakePileRig(level, root);
            std::vector<Vector3> positions;
            for (int i = 0; i < bricks; ++i)
                positions.push_back({0.7f * static_cast<float>(i % 5) - 1.4f, 0.12f,
                                     0.9f * static_cast<float>(i / 5)});
            MakePile(level, {0, 0, 0}, positions);
        });
        hero->level = level;
        world.StepFrames(2);
        gameManager->StartMatch();
        gameManager->OnGameStart.Invoke();
        return level;
    }

    Enemy* MakeFighter(const std::string& name, const Vector3& at) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        auto* enemy = object->AddComponent<Enemy>();
        enemy->color = Color{1.f, 0.3f, 0.2f, 1.f};
        scenes::ActorRig::Fit(*enemy);
        return enemy;
    }

    /// A ground brick from the arena's list.
    Block* GroundBrick(Level& level, std::size_t i = 0) const {
        return level.ActiveBlocks.at(i)->GetComponent<Block>();
    }
    /// Puts `count` ground bricks on `actor`'s back.
    static void Carry(Level& level, Actor& actor, int count) {
        for (int i = 0; i < count; ++i) {
            Block* block = level.ActiveBlocks.back()->GetComponent<Block>();
            actor.Collect(block->collider.Get(), block);
        }
    }
    Castle* HeroCastle(const Level& level) const { return level.PlayerCastle.Get(); }
    /// A flat mark on the ground (a quad, or a disc cut from a cylinder) faces straight up.
    static bool LiesFlat(const MeshRenderer& mark) {
        const Vector3 normal = mark.transform()->TransformDirection(
            mark.primitive == PrimitiveType::Quad ? Vector3::back : Vector3::up);
        return Vector3::Dot(normal.normalized(), Vector3::up) > 0.999f;
    }
    int LogCount(const std::string& prefix) const {
        int count = 0;
        for (const auto& line : world.log().Lines())
            if (line.text.rfind(prefix, 0) == 0) ++count;
        return count;
    }
};

}  // namespace game::testing

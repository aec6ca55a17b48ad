// ArenaTest: a headless world with the pieces a level needs around it: named layers, the brick
// pool, the match singleton and the hero, and a level put together in code.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/castles/balista.h"
#include "arena/castles/castle.h"
#include "arena/match/game_manager.h"
#include "arena/match/layer_table.h"
#include "arena/match/level.h"
#include "arena/pickups/block.h"
#include "arena/pickups/pile.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/io/json.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "shell/m_ab.h"
#include "shell/m_events.h"
#include "shell/simple_block_pool.h"
#include "tests/support/test_world.h"

namespace game::testing {

// Derived fixtures call SetUp first and then add their own pieces. The helpers that take a Level
// belong in the callback given to MakeLevel, where MakePileRig has to come before any MakePile.
class ArenaTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // Layers come first because the objects built later look them up by name, as bricks do
        // with Stones.
        game::LayerTable::Apply();
        // The pool keeps only the prefab's address, so the prefab has to outlive it; BrickPrefab
        // returns a static for that reason.
        GameObject::Create("SimpleBlockPool")->AddComponent<SimpleBlockPool>()->ObjectPooled =
            &BrickPrefab();
        gameManager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        hero = GameObject::Create("Hero")->AddComponent<Hero>();
        GameObject::Create("M_Events")->AddComponent<M_Events>();
        GameObject::Create("M_AB")->AddComponent<M_AB>();
        world.StepFrame();  // the cohort manager decides its cohort when it starts
    }

    /// A loose brick as the level data makes one (the scene data lives above the arena).
    static const Prefab& BrickPrefab() {
        // Built once on the first call and shared by later tests. The lambda captures nothing, so
        // it carries no object over from one test's world to the next.
        static const Prefab brick{
            "Brick", [](Transform* parent) {
                GameObject* object = GameObject::Create("Brick", parent);
                object->layer = LayerMask::NameToLayer("Stones");
                object->transform()->SetLocalScale(Level::kLooseBrickScale);
                auto* block = object->AddComponent<Block>();
                block->renderer = object->AddComponent<MeshRenderer>();
                block->renderer->SetSharedMaterial(std::make_shared<Material>("Standard", "Brick"));
                block->collider = object->AddComponent<BoxCollider>();
                block->rb = object->AddComponent<Rigidbody>();
                block->rb->SetIsKinematic(true);
                return object;
            }};
        return brick;
    }

    // Needs the M_AB object that SetUp makes, and has to come after SetUp's frame, since the
    // manager picks its own cohort when it starts and would replace this one.
    static void UseCohort(AB cohort) { M_AB::Singleton()->CurrentAB = static_cast<int>(cohort); }

    /// A level whose fields `fill` sets before it wakes.
    Level* MakeLevel(const std::function<void(Level&, Transform*)>& fill) {
        // The lambda borrows `fill` by reference, which holds because the prefab is used and
        // dropped within this call.
        const Prefab prefab{"Level", [&](Transform* parent) {
                                GameObject* root = GameObject::Create("Level", parent);
                                fill(*root->AddComponent<Level>(), root->transform());
                                return root;
                            }};
        return Instantiate(prefab)->GetComponent<Level>();
    }

    // The parent may be null, which leaves the castle without one; the camera tests use it that
    // way.
    static Castle* MakeCastle(Transform* parent, const Vector3& position) {
        GameObject* object = GameObject::Create("Castle", parent);
        object->transform()->SetPosition(position);
        return object->AddComponent<Castle>();
    }
    // Also makes the enemy's castle and links it through Castles. The castle hangs under the same
    // parent as the enemy, not under the enemy, so it stays put when the enemy walks.
    static Enemy* MakeEnemy(Level& level, Transform* parent, const Vector3& spot,
                            const Vector3& castle) {
        GameObject* object = GameObject::Create("Enemy", parent);
        object->transform()->SetPosition(spot);
        auto* enemy = object->AddComponent<Enemy>();
        enemy->Castles.emplace_back(MakeCastle(parent, castle));
        level.Enemies.emplace_back(enemy);
        return enemy;
    }
    static Balista* MakeBalista(Level& level, Transform* parent, const Vector3& position) {
        GameObject* object = GameObject::Create("Balista", parent);
        object->transform()->SetPosition(position);
        auto* balista = object->AddComponent<Balista>();
        level.Balistas.emplace_back(balista);
        return balista;
    }
    /// A pile under the level's pile rig with a brick at each of `bricks`; a reserve pile is
    /// hidden and its bricks are the level's hidden bricks.
    static Pile* MakePile(Level& level, const Vector3& center, const std::vector<Vector3>& bricks,
                          bool reserve = false) {
        // The pile hangs under the level's PileRig, so MakePileRig must have run on this level.
        GameObject* object = GameObject::Create("Pile", level.PileRig.Get());
        object->transform()->SetPosition(center);
        auto* pile = object->AddComponent<Pile>();
        pile->BlockLayer = LayerMask::GetMask({"Stones"});
        pile->collider = object->AddComponent<SphereCollider>();
        pile->collider->SetIsTrigger(true);
        pile->collider->SetRadius(1.5f);
        pile->positions = bricks;
        for (const Vector3& position : bricks) {
            GameObject* brick = GameObject::Create("Brick", object->transform());
            // These bricks are bare objects with no Block, collider or body, unlike those from
            // BrickPrefab. They are placed by world position, not relative to `center`: a pile at
            // {5, 0, 0} given {0, 0.12, 0} has its brick near the origin.
            brick->transform()->SetPosition(position);
            (reserve ? level.DeactiveBlocks : level.ActiveBlocks).emplace_back(brick->transform());
        }
        // Switched off last, once the bricks are attached, so the pile hides them along with
        // itself.
        object->SetActive(!reserve);
        return pile;
    }
    static void MakePileRig(Level& level, Transform* root) {
        level.PileRig = GameObject::Create("PileRig", root)->transform();
    }
    /// The player's castle and start spot.
    void MakePlayerSide(Level& level, Transform* root, const Vector3& spot, const Vector3& castle) {
        // Only the castle and the start marker are placed here; the hero itself is not moved.
        level.PlayerCastle = MakeCastle(root, castle);
        GameObject* start = GameObject::Create("PlayerStart", root);
        start->transform()->SetPosition(spot);
        level.playerStartPos = start->transform();
    }

    /// The analytics events logged so far.
    std::vector<Json> Analytics(const std::string& event) const {
        std::vector<Json> events;
        // A matching line is this prefix followed by JSON. Searching backwards from position 0 can
        // match only at the very start, so a line that holds the prefix further in is skipped.
        // Events come back in the order of the log.
        const std::string prefix = "Kestrane Analytics => ";
        for (const auto& line : world.log().Lines())
            if (line.text.rfind(prefix, 0) == 0) {
                Json json = Json::parse(line.text.substr(prefix.size()));
                if (json["event"] == event) events.push_back(json);
            }
        return events;
    }

    // Both are set in SetUp and point at components of the world; the fixture does not delete
    // them.
    GameManager* gameManager = nullptr;
    Hero* hero = nullptr;
};

}  // namespace game::testing

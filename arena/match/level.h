// Level: the root component of every level asset and the live register of the arena: actors,
// enemies, damageable things, bricks on the ground, neutral castles and ballistas.
//
// Created: the zone's ground material is applied and the asset's bricks are swapped for pooled
// bricks. Started: the navigation surface is built, the piles gather their bricks, the start spots
// are shuffled (each spot keeps its castle), the enemies are hidden until the matchmaking reveal,
// the ballistas are handed out and the brick skin is applied a frame later. From the kick-off on
// the piles are refilled at random intervals. The match is won when the last enemy is removed.
#pragma once

#include <memory>
#include <vector>

#include "common/prelude.h"
#include "common/singleton_mono.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/material.h"

namespace game {

class Actor;
class Balista;
class Block;
class Castle;
class Enemy;
class Hero;
class IDamageable;
class Pile;

class Level : public SingletonMono<Level> {
public:
    /// The local scale of a brick that grows with no parent.
    static constexpr Vector3 kLooseBrickScale{0.6419661f, 0.23344202f, 0.81575084f};
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kMinStoneShare = 0.37f;

    LayerMask NavmeshMask;
    std::vector<Ref<Enemy>> Enemies;
    std::vector<Ref<IDamageable>> Damageable;
    /// The bricks lying on the ground.
    std::vector<Ref<Transform>> ActiveBlocks;
    /// The bricks inside piles hidden in the level asset.
    std::vector<Ref<Transform>> DeactiveBlocks;
    Ref<Castle> PlayerCastle;
    int EnemyCount = 0;
    Ref<Transform> PileRig;
    std::vector<Ref<Castle>> NeutralizedCastles;
    std::vector<Ref<Balista>> Balistas;
    std::vector<Ref<Actor>> Actors;
    Ref<Transform> playerStartPos;
    Vector3 initialBlockScale{1, 1, 1};
    int minSpawntime = 10;
    int MaxSpawnTime = 25;
    bool ForceToSpawn = false;
    int MinStoneCount = 0;

    void Awake() override;
    void Start() override;

    /// `Actors` by castle sum, descending; among equals the dead first; otherwise in list order.
    /// Each standings row moves to the sibling position of its rank.
    std::vector<Actor*> ReOrderLeaderBoard();
    void DeleteEnemy(Enemy* e);
    void ScaleUpAnim(Transform* tr, Vector3 initialBlockScale, Block* b);
    void RandomizePositions();
    Routine ISpawnBlocks();
    /// The refill of the `Update` cohort: true when its last pass reactivated a pile.
    bool SpawnUpdateABCubes();
    /// Lists `brick` in `ActiveBlocks` unless it is listed already.
    void ListOnGround(Transform& brick);

private:
    Routine StartLevel();
    void PaintZoneGround();
    void PoolBricks(std::vector<Ref<Transform>>& bricks);
    void GatherPiles();
    void ApplyBrickSkin();
    /// The first inactive pile that still holds bricks, shown with its bricks growing; false when
    /// there is none.
    bool ReactivateFullPile();
    /// A brick at each stored position of `pile`.
    void FillPile(Pile& pile);
    void RefillPlain();
    float RefillWait() const;
    void AdoptGrowingBrick(Transform& brick);
    Balista* NearestBalista(const Vector3& position) const;

    std::vector<Ref<Pile>> piles_;
};

}  // namespace game

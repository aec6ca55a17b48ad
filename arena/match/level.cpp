/*
 * Prepares an arena and keeps it supplied with bricks until the match ends. Awake swaps the placed
 * bricks for pooled ones; StartLevel then builds the navigation mesh, gathers the piles, shuffles
 * the starting places and registers the refill loop for the game start. ISpawnBlocks refills by
 * one of two routes, which share ReactivateFullPile and FillPile and record new bricks in
 * ActiveBlocks, the list whose size sets and tests the refill minimum. The leaderboard order and
 * the win on the last enemy's removal are also decided here.
 */
#include "arena/match/level.h"

#include <algorithm>
#include <string>

#include "arena/actors/enemy.h"
#include "arena/actors/hero.h"
#include "arena/castles/balista.h"
#include "arena/castles/castle.h"
#include "arena/match/game_manager.h"
#include "arena/match/zoning_controller.h"
#include "arena/match/zoning_scriptable_object.h"
#include "arena/pickups/block.h"
#include "arena/pickups/pile.h"
#include "common/cohort_flags.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/random.h"
#include "engine/io/player_prefs.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/tween/transform_tweens.h"
#include "shell/simple_block_pool.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

// Seconds of play that take one second off both bounds of the refill wait.
constexpr float kBalancingSecondsPerStep = 45.f;

/// Registered assets live for the run; renderers take them without owning them.
std::shared_ptr<Material> Borrowed(Material* material) {
    // The aliasing constructor over an empty owner gives a non-null pointer without a control
    // block, so dropping the last copy does not delete the material.
    return std::shared_ptr<Material>(std::shared_ptr<Material>{}, material);
}

int SavedLevel() {
    UserDataManager* data = UserDataManager::Singleton();
    return data != nullptr ? data->UserData.Progress.Level : 1;
}

Block* BlockOf(const Ref<Transform>& brick) {
    return brick ? brick->GetComponent<Block>() : nullptr;
}

/// A spot and the castle position paired with it.
struct StartSpot {
    Vector3 actor;
    Vector3 castle;
};

// Draws without replacement, so no two actors get the same spot. The list must not be empty, and
// the index relies on Range leaving out its upper bound.
StartSpot TakeSpot(std::vector<StartSpot>& spots) {
    const int r = Random::Range(0, static_cast<int>(spots.size()));
    const StartSpot spot = spots[r];
    spots.erase(spots.begin() + r);
    return spot;
}

/// Clock time played in this match; 0 before the clock exists.
float PlayedSeconds() {
    const GameManager* match = GameManager::Singleton();
    return match != nullptr && match->UIManager ? match->UIManager->TimePassed() : 0.f;
}

Castle* HomeCastle(const Actor& actor) {
    return actor.Castles.empty() ? nullptr : actor.Castles[0].Get();
}

}  // namespace

void Level::Awake() {
    std::vector<IDamageable*> damageable;
    GetComponentsInChildren(damageable);
    for (IDamageable* target : damageable) Damageable.emplace_back(target);
    for (const Ref<Enemy>& enemy : Enemies) Actors.emplace_back(enemy.Get());
    PaintZoneGround();
    PoolBricks(ActiveBlocks);
    PoolBricks(DeactiveBlocks);
}

void Level::PaintZoneGround() {
    if (!CohortFlags::IsOn(AB::ZoningAndRewards)) return;
    const auto* zones =
        Resources::Load<ZoningScriptableObject>("ScriptableObjects/ZoningScriptableObject");
    auto* surface = GetComponentInChildren<NavMeshSurface>(true);
    if (zones == nullptr || zones->ZoneTempletes.empty() || surface == nullptr) return;
    // The modulo reuses the templates when the zones outnumber them: index 7 with 5 templates
    // takes entry 2.
    const int index =
        ZoningController::ZoneIndex(SavedLevel()) % static_cast<int>(zones->ZoneTempletes.size());
    if (auto* ground = surface->GetComponent<Renderer>())
        ground->SetSharedMaterial(zones->ZoneTempletes[index].Material);
}

void Level::PoolBricks(std::vector<Ref<Transform>>& bricks) {
    for (Ref<Transform>& brick : bricks) {
        if (!brick) continue;
        Transform* original = brick.Get();
        GameObject* pooled = SimpleBlockPool::Spawn(nullptr, original->position(),
                                                    original->rotation(), nullptr, false);
        if (pooled == nullptr) return;
        pooled->transform()->SetParent(original->parent());
        // Set again after SetParent, so the brick ends at the original's world pose. The original
        // is destroyed only after its pose and parent have been read.
        pooled->transform()->SetPositionAndRotation(original->position(), original->rotation());
        if (auto* block = pooled->GetComponent<Block>()) block->JoinLevel(this);
        Destroy(original->gameObject());
        brick = pooled->transform();
    }
}

void Level::Start() {
    StartCoroutine(StartLevel());
}

Routine Level::StartLevel() {
    // The level's geometry is in place (and its sources enabled) only once it has woken.
    if (auto* surface = GetComponentInChildren<NavMeshSurface>()) surface->BuildNavMesh();
    // The refill minimum is a share of the bricks laid out at the start, rounded down, so it has
    // to be taken before any refill.
    MinStoneCount = static_cast<int>(static_cast<float>(ActiveBlocks.size()) * kMinStoneShare);
    // The first brick's scale becomes the size that refilled bricks grow to. It is read here,
    // before a refill sets any brick's scale to zero.
    if (!ActiveBlocks.empty() && ActiveBlocks[0]) initialBlockScale = ActiveBlocks[0]->localScale();
    GatherPiles();
    RandomizePositions();
    EnemyCount = static_cast<int>(Enemies.size());
    if (Hero* hero = Hero::Singleton()) {
        Damageable.emplace_back(hero);
        Actors.emplace_back(hero);
    }
    // Refilling begins with the match, not with the scene. The level may be gone when the event
    // fires, so the listener checks its reference first.
    if (GameManager* manager = GameManager::Singleton())
        manager->OnGameStart.Add([self = Ref<Level>(this)] {
            if (self) self->StartCoroutine(self->ISpawnBlocks());
        });
    ApplyBrickSkin();
    Debug::Log(
        fmt::format("Arena laid out => {} bricks on the ground, {} piles, {} enemies hidden, "
                    "{} ballistas",
                    ActiveBlocks.size(), piles_.size(), Enemies.size(), Balistas.size()));
    co_await WaitForEndOfFrame();
    // The manager is fetched again because it may have gone during the wait. A null
    // CopiedLevelMat, left by ApplyBrickSkin when the skin has no material, keeps the bricks as
    // they are.
    GameManager* manager = GameManager::Singleton();
    if (manager == nullptr || !manager->CopiedLevelMat) co_return;
    for (auto* list : {&ActiveBlocks, &DeactiveBlocks})
        for (const Ref<Transform>& brick : *list)
            if (Block* block = BlockOf(brick); block != nullptr && block->renderer)
                block->renderer->SetSharedMaterial(manager->CopiedLevelMat);
}

void Level::GatherPiles() {
    Physics::SyncTransforms();
    if (!PileRig) return;
    for (Transform* child : PileRig->children()) {
        auto* pile = child->GetComponent<Pile>();
        if (pile == nullptr) continue;
        // An active pile that counts no blocks is removed, while an inactive one is kept in either
        // case: with bricks under it, it is stock for ReactivateFullPile.
        if (child->gameObject()->activeInHierarchy() && pile->GetBlocks() == 0)
            Destroy(child->gameObject());
        else
            piles_.emplace_back(pile);
    }
}

void Level::ApplyBrickSkin() {
    GameManager* manager = GameManager::Singleton();
    if (manager == nullptr) return;
    const int skin = PlayerPrefs::GetInt("ShopCategoryData02", 0);
    Material* material = Resources::Load<Material>("Mats/tas_" + std::to_string(skin));
    manager->CopiedLevelMat = material != nullptr ? Borrowed(material) : nullptr;
}

void Level::RandomizePositions() {
    Hero* hero = Hero::Singleton();
    if (hero == nullptr) {
        Debug::LogError("Level.RandomizePositions: no hero in the scene");
        return;
    }
    if (PlayerCastle) {
        PlayerCastle->ActorBelong = hero;
        // The hero's position is read below as one of the spots to draw from, so it has to be set
        // first.
        if (playerStartPos) hero->transform()->SetPosition(playerStartPos->position());
        hero->Castles.emplace_back(PlayerCastle.Get());
    }
    for (const Ref<Balista>& balista : Balistas)
        if (balista) balista->gameObject()->SetActive(false);

    std::vector<Enemy*> shuffled;
    std::vector<StartSpot> spots;
    for (const Ref<Enemy>& enemy : Enemies) {
        Castle* castle = enemy ? HomeCastle(*enemy) : nullptr;
        if (castle == nullptr) {
            Debug::LogError("Level.RandomizePositions: an enemy has no home castle");
            continue;
        }
        enemy->gameObject()->SetActive(false);
        castle->gameObject()->SetActive(false);
        shuffled.push_back(enemy.Get());
        spots.push_back({enemy->transform()->position(), castle->transform()->position()});
    }
    Castle* heroCastle = HomeCastle(*hero);
    if (heroCastle == nullptr) {
        Debug::LogError("Level.RandomizePositions: the hero has no home castle");
        return;
    }
    // There is now one spot for each shuffled enemy and one for the hero, so TakeSpot does not run
    // out. Enemies skipped above added neither a spot nor an entry.
    spots.push_back({hero->transform()->position(), heroCastle->transform()->position()});

    const StartSpot heroSpot = TakeSpot(spots);
    // Takes x and z from the spot but keeps the hero's own height; the enemies below take the
    // spot's full position.
    hero->transform()->SetPosition(
        {heroSpot.actor.x, hero->transform()->position().y, heroSpot.actor.z});
    heroCastle->transform()->SetPosition(heroSpot.castle);
    for (Enemy* enemy : shuffled) {
        const StartSpot spot = TakeSpot(spots);
        Castle* castle = HomeCastle(*enemy);
        enemy->transform()->SetPosition(spot.actor);
        castle->transform()->SetPosition(spot.castle);
        if (Balista* nearest = NearestBalista(spot.castle)) {
            nearest->ActorBelong = enemy;
            castle->Balista = nearest;
        }
    }
    // Ballistas that no enemy claimed go to the hero. With several left over, each belongs to him
    // and his castle refers to the last one.
    for (const Ref<Balista>& balista : Balistas) {
        if (!balista || balista->ActorBelong) continue;
        balista->ActorBelong = hero;
        heroCastle->Balista = balista.Get();
    }
}

Balista* Level::NearestBalista(const Vector3& position) const {
    Balista* best = nullptr;
    float bestDistance = 0.f;
    for (const Ref<Balista>& balista : Balistas) {
        if (!balista) continue;
        const float distance = Vector3::Distance(balista->transform()->position(), position);
        // The null test accepts the first ballista at any distance. The strict comparison then
        // keeps the earlier one in the list when distances are equal.
        if (best == nullptr || distance < bestDistance) {
            best = balista.Get();
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<Actor*> Level::ReOrderLeaderBoard() {
    std::vector<Actor*> order;
    for (const Ref<Actor>& actor : Actors)
        if (actor) order.push_back(actor.Get());
    // The largest castle value comes first. At equal values a dead actor precedes a living one,
    // and otherwise the stable sort keeps the order of Actors, so tied rows do not swap between
    // calls.
    std::stable_sort(order.begin(), order.end(), [](const Actor* a, const Actor* b) {
        const float sumA = a->GetBiggestCastle();
        const float sumB = b->GetBiggestCastle();
        if (sumA != sumB) return sumA > sumB;
        return !a->isAlive && b->isAlive;
    });
    for (int rank = 0; rank < static_cast<int>(order.size()); ++rank)
        if (Text* row = order[rank]->leaderBoardElements.NameTmp.Get())
            row->transform()->SetSiblingIndex(rank);
    return order;
}

void Level::DeleteEnemy(Enemy* e) {
    const auto found = std::find(Enemies.begin(), Enemies.end(), e);
    if (e == nullptr || found == Enemies.end()) return;
    Enemies.erase(found);
    // Compares the count before the decrement: going from 2 to 1 plays on, from 1 to 0 wins. An
    // enemy already removed fails the search above, so a repeated call does not count it again.
    if (EnemyCount-- != 1) return;
    if (GameManager* manager = GameManager::Singleton()) StartCoroutine(manager->WinGame());
}

// The target size depends on the parent, so a brick has to be parented before this call. Its
// collider is switched on as the growth starts, not when it ends.
void Level::ScaleUpAnim(Transform* tr, Vector3 initialBlockScale, Block* b) {
    TransformTweens::Scale(tr, tr->parent() != nullptr ? initialBlockScale : kLooseBrickScale,
                           kGrowSeconds);
    if (b != nullptr && b->collider) b->collider->SetEnabled(true);
}

Routine Level::ISpawnBlocks() {
    for (;;) {
        if (ForceToSpawn)
            co_await NextFrame();
        else
            co_await WaitForSeconds(RefillWait());
        if (CohortFlags::IsOn(AB::Update))
            SpawnUpdateABCubes();
        else
            RefillPlain();
        GameManager* manager = GameManager::Singleton();
        if (manager != nullptr && manager->GameEnd) co_return;
    }
}

float Level::RefillWait() const {
    if (!CohortFlags::IsOn(AB::Balancing))
        return static_cast<float>(Random::Range(minSpawntime, MaxSpawnTime));
    // With bounds of 5 and 10 s, 90 s of play give a wait of 3 to 8 s. After 270 s the shrink is
    // 6, so low stops at 0 and high is 4.
    const float shrink = PlayedSeconds() / kBalancingSecondsPerStep;
    const float low = std::max(0.f, static_cast<float>(minSpawntime) - shrink);
    const float high = std::max(low, static_cast<float>(MaxSpawnTime) - shrink);
    return Random::Range(low, high);
}

void Level::RefillPlain() {
    // A reactivated pile ends this round with ForceToSpawn unchanged, so a forced refill goes on
    // each frame until no full pile is waiting.
    if (ReactivateFullPile()) return;
    const int count = static_cast<int>(piles_.size());
    // Scans from a random pile and wraps around: with 5 piles and start 3 the order is 3, 4, 0, 1,
    // 2. The first pile without bricks is filled, at most one per round.
    const int start = Random::Range(0, count);
    for (int k = 0; k < count; ++k) {
        Pile* pile = piles_[(start + k) % count].Get();
        if (pile != nullptr && pile->transform()->childCount() == 0) {
            FillPile(*pile);
            break;
        }
    }
    ForceToSpawn = false;
}

bool Level::SpawnUpdateABCubes() {
    const auto enough = [this] { return static_cast<int>(ActiveBlocks.size()) >= MinStoneCount; };
    if (enough()) return false;
    bool reactivated = false;
    while (!enough()) {
        const std::size_t before = ActiveBlocks.size();
        reactivated = ReactivateFullPile();
        if (!reactivated && !piles_.empty())
            if (Pile* pile = piles_[Random::Range(0, static_cast<int>(piles_.size()))].Get())
                FillPile(*pile);
        // A pass that adds nothing, for example with no piles or no brick from the pool, ends the
        // loop, which could otherwise spin forever within one frame. The next round tries again.
        if (ActiveBlocks.size() == before) break;
    }
    return reactivated;
}

// A pile counts as full when it is switched off but still has bricks under it; one such pile is
// brought back per call.
bool Level::ReactivateFullPile() {
    for (const Ref<Pile>& pile : piles_) {
        if (!pile || pile->gameObject()->activeSelf() || pile->transform()->childCount() == 0)
            continue;
        const std::vector<Transform*> bricks = pile->transform()->children();
        for (Transform* brick : bricks) {
            // Shrunk while the pile is still inactive, so the bricks do not appear at full size
            // before they grow.
            brick->SetLocalScale(Vector3::zero);
            ListOnGround(*brick);
        }
        pile->gameObject()->SetActive(true);
        for (Transform* brick : bricks) AdoptGrowingBrick(*brick);
        return true;
    }
    return false;
}

// Keeps ActiveBlocks free of duplicates, which would let the count in SpawnUpdateABCubes reach the
// minimum too early.
void Level::ListOnGround(Transform& brick) {
    if (std::find(ActiveBlocks.begin(), ActiveBlocks.end(), &brick) == ActiveBlocks.end())
        ActiveBlocks.emplace_back(&brick);
}

void Level::FillPile(Pile& pile) {
    for (const Vector3& position : pile.positions) {
        GameObject* brick =
            SimpleBlockPool::Spawn(nullptr, position, Quaternion::identity, nullptr, true);
        if (brick == nullptr) break;
        // Parented before AdoptGrowingBrick, because ScaleUpAnim uses initialBlockScale only for a
        // brick with a parent.
        brick->transform()->SetParent(pile.transform());
        if (auto* block = brick->GetComponent<Block>()) block->SetBackToLevelMat();
        ListOnGround(*brick->transform());
        brick->transform()->SetLocalScale(Vector3::zero);
        brick->SetActive(true);
        AdoptGrowingBrick(*brick->transform());
    }
}

void Level::AdoptGrowingBrick(Transform& brick) {
    Block* block = brick.GetComponent<Block>();
    if (block != nullptr) {
        block->JoinLevel(this);
        block->MakeGroundBrick();
    }
    ScaleUpAnim(&brick, initialBlockScale, block);
}

}  // namespace game

/*
 * Turns the JSON files of the assets folder into prefabs the game can ask for by key. RegisterAll
 * reads each level into a LevelData and registers a closure that holds it; no scene object is made
 * until that closure runs and BuildLevel assembles ground, castles, enemies, piles and pick-ups
 * under one root. Zone scenery takes the same path through EnvironmentData and BuildEnvironment.
 * The readers throw on malformed data and the two register functions catch it, so a damaged file
 * costs a log line and not the start-up. Brick skins and zone floors come from colour tables in
 * the code.
 */
#include "scenes/level_builder.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "arena/actors/enemy.h"
#include "arena/castles/balista.h"
#include "arena/castles/castle.h"
#include "arena/match/level.h"
#include "arena/match/obstacle_positioner.h"
#include "arena/match/zoning_controller.h"
#include "arena/match/zoning_scriptable_object.h"
#include "arena/pickups/block.h"
#include "arena/pickups/collectable_manager_new.h"
#include "arena/pickups/pile.h"
#include "common/collectabletype.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_build_settings.h"
#include "engine/nav/nav_mesh_source.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/off_screen_indicator.h"
#include "engine/render/outline.h"
#include "scenes/actor_rig.h"
#include "scenes/ballista_prefab.h"
#include "scenes/blob_shadow.h"
#include "scenes/castle_prefab.h"
#include "scenes/costume_looks.h"
#include "scenes/fighter_figure.h"
#include "scenes/fuse_bomb_prefab.h"
#include "scenes/power_up_prefabs.h"
#include "scenes/sprite_library.h"
#include "scenes/tutorial_hints.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Json;
using engine::Material;
using engine::MeshRenderer;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

// Also shifts the ground boxes down by half of itself, so that their top faces, not their centres,
// lie at the named ground heights.
constexpr float kGroundThickness = 0.2f;
// The arena floor's tiles and the surround's, in metres.
constexpr float kArenaTiles = 4.f;
constexpr float kSurroundTiles = 9.f;
// Scenery on the camera's side of the arena stays lower than a level-1 castle.
constexpr float kLowPropHeight = 1.2f;
const Color kKerb{0.82f, 0.8f, 0.74f, 1.f};
constexpr int kBrickSkins = 12;  // one per brick skin of the shop table
constexpr float kKickOffPickUpLead = 3.f;

// Centre and bricks are world positions. A reserve pile is built like the others but starts
// switched off, with its bricks in the level's inactive list.
struct PileData {
    Vector3 center;
    float radius = 2.f;
    bool reserve = false;
    std::vector<Vector3> bricks;
};

// Where a fighter stands and where its home castle stands, both in world space. The colour stays
// white when the file gives none.
struct ActorData {
    Vector3 spot;
    Vector3 castle;
    Color color = Color::white;
};

// Serves both obstacles and scenery props. An obstacle keeps its centre's height as written; a
// prop's is worked out again by Grounded.
struct BoxData {
    Vector3 center;
    Vector3 size{1, 1, 1};
    Color color = Color::white;
    PrimitiveType shape = PrimitiveType::Cube;
};

// The parsed form of one level file. The initial values double as defaults for members the file
// may leave out, such as spawn times of 10 and 25.
struct LevelData {
    // Both the catalogue key the level is registered under and the name of its root object.
    std::string key;
    Vector3 groundSize{40, 0, 40};
    int minSpawnTime = 10;
    int maxSpawnTime = 25;
    ActorData player;
    std::vector<ActorData> enemies;
    std::vector<ActorData> inactiveEnemies;
    std::vector<PileData> piles;
    std::vector<Vector3> ballistas;
    std::vector<Vector3> powerUps;
    std::vector<Vector3> fuseBombs;
    std::vector<BoxData> obstacles;
};

/// Throws when the value is not an array of three numbers.
Vector3 ReadVector(const Json& value) {
    if (!value.is_array() || value.size() != 3) throw std::runtime_error("expected [x, y, z]");
    return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
}

// Takes [r, g, b] on the same 0 to 1 scale as the colour tables below; a fourth number for alpha
// makes ReadVector throw.
Color ReadColor(const Json& value) {
    const Vector3 rgb = ReadVector(value);
    return {rgb.x, rgb.y, rgb.z};
}

// One bad entry throws and so rejects the whole file, rather than leaving a list with a gap in it.
std::vector<Vector3> ReadVectors(const Json& values) {
    std::vector<Vector3> read;
    for (const Json& value : values) read.push_back(ReadVector(value));
    return read;
}

ActorData ReadActor(const Json& value) {
    // Checked first so that the log names the problem in the game's own words instead of the JSON
    // library's.
    if (!value.contains("castle")) throw std::runtime_error("a fighter has no home castle");
    ActorData actor{ReadVector(value.at("spot")), ReadVector(value.at("castle"))};
    if (value.contains("color")) actor.color = ReadColor(value.at("color"));
    return actor;
}

// A missing member gives an empty list, so a level may have no enemies or no inactive ones. A
// member that is present must hold valid fighters throughout.
std::vector<ActorData> ReadActors(const Json& level, const char* member) {
    std::vector<ActorData> actors;
    if (level.contains(member))
        for (const Json& value : level.at(member)) actors.push_back(ReadActor(value));
    return actors;
}

// Names are case-sensitive. An unknown one throws instead of falling back to a cube, so a typing
// mistake shows up in the log.
PrimitiveType ReadShape(const std::string& name) {
    if (name == "Cube") return PrimitiveType::Cube;
    if (name == "Sphere") return PrimitiveType::Sphere;
    if (name == "Capsule") return PrimitiveType::Capsule;
    if (name == "Cylinder") return PrimitiveType::Cylinder;
    if (name == "Cone") return PrimitiveType::Cone;
    if (name == "Pyramid") return PrimitiveType::Pyramid;
    if (name == "Wedge") return PrimitiveType::Wedge;
    if (name == "RoundedCube") return PrimitiveType::RoundedCube;
    throw std::runtime_error("unknown shape " + name);
}

// Centre and size are required; colour and shape fall back to white and a cube.
BoxData ReadBox(const Json& value) {
    BoxData box{ReadVector(value.at("center")), ReadVector(value.at("size"))};
    if (value.contains("color")) box.color = ReadColor(value.at("color"));
    if (value.contains("shape")) box.shape = ReadShape(value.at("shape").get<std::string>());
    return box;
}

// Key, ground, player, piles and ballistas must be present, even if the last two are empty arrays;
// the rest may be left out. Any failure leaves by exception, which RegisterLevel catches and logs.
LevelData ReadLevel(const Json& json) {
    LevelData level;
    level.key = json.at("key").get<std::string>();
    const Json& ground = json.at("ground");
    // The file gives the ground as two numbers, width then depth: [40, 30] becomes {40, 0, 30}.
    // The thickness is added by MakeGround.
    level.groundSize = {ground.at(0).get<float>(), 0.f, ground.at(1).get<float>()};
    level.minSpawnTime = json.value("minSpawnTime", level.minSpawnTime);
    level.maxSpawnTime = json.value("maxSpawnTime", level.maxSpawnTime);
    level.player = ReadActor(json.at("player"));
    // Overrides any colour in the file, so the castle matches the hero, which the game scene
    // builds in the same constant.
    level.player.color = LevelBuilder::kHeroColor;
    level.enemies = ReadActors(json, "enemies");
    level.inactiveEnemies = ReadActors(json, "inactiveEnemies");
    // The matchmaking screen and the HUD standings have five slots.
    if (level.enemies.size() > 5)
        throw std::runtime_error(std::to_string(level.enemies.size()) +
                                 " enemies, at most 5 are allowed");
    // The values follow the order of PileData's members; reordering that struct means reordering
    // this list too.
    for (const Json& value : json.at("piles"))
        level.piles.push_back({ReadVector(value.at("center")), value.value("radius", 2.f),
                               value.value("reserve", false), ReadVectors(value.at("bricks"))});
    level.ballistas = ReadVectors(json.at("ballistas"));
    level.powerUps = ReadVectors(json.value("powerUps", Json::array()));
    level.fuseBombs = ReadVectors(json.value("fuseBombs", Json::array()));
    for (const Json& value : json.value("obstacles", Json::array()))
        level.obstacles.push_back(ReadBox(value));
    return level;
}

// Each call makes a new material, so setting a property on one object's material leaves the others
// alone.
std::shared_ptr<Material> Colored(const std::string& name, const Color& color) {
    auto material = std::make_shared<Material>("Standard", name);
    material->SetColor(color);
    return material;
}

// The position is in world space but the scale is local, so a scaled parent would distort the
// result. It has looks only: callers add colliders and navigation sources themselves.
GameObject* Primitive(const std::string& name, Transform* parent, PrimitiveType shape,
                      const Vector3& position, const Vector3& scale, const Color& color) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(scale);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->primitive = shape;
    renderer->SetSharedMaterial(Colored(name, color));
    return object;
}

/// Each obstacle stands on the ground at its spot (its block above it), under a positioner that
/// turns it toward the centre.
void MakeObstacles(const LevelData& data, Transform* root) {
    GameObject* group = GameObject::Create("Obstacles", root);
    group->AddComponent<game::ObstaclePositioner>();
    for (const BoxData& box : data.obstacles) {
        GameObject* obstacle = GameObject::Create("Obstacle", group->transform());
        // The pivot goes to ground level while the block keeps its own centre. A centre of (3, 1,
        // 4) puts the pivot at (3, kGroundTop, 4) with the block above it, so turning the pivot
        // spins the block on its spot.
        obstacle->transform()->SetPosition({box.center.x, LevelBuilder::kGroundTop, box.center.z});
        GameObject* block =
            Primitive("Block", obstacle->transform(), box.shape, box.center, box.size, box.color);
        block->AddComponent<engine::BoxCollider>();
        // Marks the block as an obstacle for the navigation mesh, so that enemies are routed
        // around it instead of over its top.
        block->AddComponent<engine::NavMeshSource>()->walkable = false;
    }
}

/// Four walls standing just outside the ground's edge, so no fighter walks off the ground it
/// sees. They carry no renderer: whatever marks the edge is drawn on top of them.
void MakeBoundary(const LevelData& data, Transform* root) {
    GameObject* boundary = GameObject::Create("Boundary", root);
    const int layer = engine::LayerMask::NameToLayer("Boundary");
    const float thick = LevelBuilder::kBoundaryThickness;
    // Half the ground plus half the wall puts the inner face exactly on the edge: on a 40 m ground
    // with a 1 m wall the centre is at 20.5 and the face at 20.
    const float halfX = data.groundSize.x / 2 + thick / 2;
    const float halfZ = data.groundSize.z / 2 + thick / 2;
    const float y = LevelBuilder::kGroundTop + LevelBuilder::kBoundaryHeight / 2;
    // Each wall runs the full outer length, 2 * 20.5 + 1 = 42 m in that example, so neighbours
    // overlap at the corners and leave no gap to slip through.
    const struct {
        Vector3 center, size;
    } walls[] = {
        {{-halfX, y, 0}, {thick, LevelBuilder::kBoundaryHeight, 2 * halfZ + thick}},
        {{halfX, y, 0}, {thick, LevelBuilder::kBoundaryHeight, 2 * halfZ + thick}},
        {{0, y, -halfZ}, {2 * halfX + thick, LevelBuilder::kBoundaryHeight, thick}},
        {{0, y, halfZ}, {2 * halfX + thick, LevelBuilder::kBoundaryHeight, thick}},
    };
    for (const auto& wall : walls) {
        GameObject* object = GameObject::Create("Wall", boundary->transform());
        object->layer = layer;
        object->transform()->SetPosition(wall.center);
        // The size goes on the collider and the object stays unscaled, so these numbers are metres
        // as they stand.
        object->AddComponent<engine::BoxCollider>()->SetSize(wall.size);
    }
}

/// A low stone edge around the floor, so a player sees where the ground ends (looks only).
void MakeKerb(const Vector3& ground, Transform* root) {
    GameObject* kerb = GameObject::Create("Kerb", root);
    constexpr float kWidth = 0.35f;
    constexpr float kHeight = 0.14f;
    // Sets the stones outside the floor with their inner faces on its edge: for a 40 m ground the
    // centre is at 20.175 and the face at 20.
    const float x = ground.x / 2.f + kWidth / 2.f;
    const float z = ground.z / 2.f + kWidth / 2.f;
    // Sinks the stones 0.06 below the floor's top, leaving 0.08 of their 0.14 showing and no slit
    // underneath.
    const float y = LevelBuilder::kGroundTop + kHeight / 2.f - 0.06f;
    // The two long stones cover the corners, 40.7 m on a 40 m ground, and the other pair fits
    // between them at 40 m. No two stones overlap, so their faces do not flicker.
    const Vector3 along{ground.x + 2.f * kWidth, kHeight, kWidth};
    const Vector3 across{kWidth, kHeight, ground.z};
    for (const auto& [at, size] : {std::pair{Vector3{0, y, z}, along},
                                   {Vector3{0, y, -z}, along},
                                   {Vector3{x, y, 0}, across},
                                   {Vector3{-x, y, 0}, across}})
        Primitive("KerbStone", kerb->transform(), PrimitiveType::Cube, at, size, kKerb);
}

GameObject* MakeGround(const LevelData& data, Transform* root) {
    const Vector3 size{data.groundSize.x, kGroundThickness, data.groundSize.z};
    // Unpainted grey: the level paints it in its zone's material when it wakes.
    GameObject* ground = Primitive("Ground", root, PrimitiveType::Cube,
                                   {0, LevelBuilder::kGroundTop - kGroundThickness / 2, 0}, size,
                                   {0.55f, 0.55f, 0.55f});
    // The flat ground has nothing beneath it to shade, so it is kept out of the shadow casters.
    ground->GetComponent<MeshRenderer>()->shadowCastingMode = engine::ShadowCastingMode::Off;
    ground->AddComponent<engine::BoxCollider>();
    ground->AddComponent<engine::NavMeshSource>();
    MakeKerb(size, root);
    // The surface sits on the visible ground, which the zone material dresses. It gathers every
    // source, so the obstacles stay siblings and keep their own scale.
    ground->AddComponent<engine::NavMeshSurface>()->collectObjects = engine::CollectObjects::All;
    MakeObstacles(data, root);
    MakeBoundary(data, root);
    return ground;
}

game::Castle* MakeCastle(const std::string& name, Transform* root, const ActorData& actor) {
    return CastlePrefab::Build(name, root, actor.castle, actor.color);
}

/// The pick-up the hero's castle holds back for a new player's kick-off: a brick adder on the
/// hero's way out from its spot, at the pick-ups' height.
void MakeKickOffPickUp(game::Castle& castle, const ActorData& player) {
    GameObject* pickUp =
        PowerUpPrefabs::MakePickUp(castle.transform(), game::Collectabletype::Adder);
    // The direction points from the castle through the hero's spot. With the castle at (0, 0, -15)
    // and the spot at (0, 0, -10) it is (0, 0, 1), and the pick-up lands at (0, 1, -7). The two
    // points must differ for there to be a direction.
    const Vector3 out = (player.spot - player.castle).normalized();
    pickUp->transform()->SetPosition(player.spot + out * kKickOffPickUpLead + Vector3::up);
    pickUp->SetActive(false);
}

// Builds the fighter, its navigation agent, its off-screen marker and its castle. Colour and
// renderer are filled in before the rig is fitted, the same order the hero's builder keeps.
game::Enemy* MakeEnemy(const std::string& name, Transform* root, const ActorData& actor) {
    GameObject* object = GameObject::Create(name, root);
    object->transform()->SetPosition(actor.spot);
    object->tag = "Enemy";
    GameObject* body = LevelBuilder::MakeActorBody(object->transform(), actor.color);
    auto* enemy = object->AddComponent<game::Enemy>();
    enemy->color = actor.color;
    enemy->renderer = body->GetComponent<MeshRenderer>();
    ActorRig::Fit(*enemy);
    object->layer = engine::LayerMask::NameToLayer("Fighter");
    // A layer mask, not a layer number: it selects the layer BrickPrefab puts its bricks on.
    enemy->blockLayer = engine::LayerMask::GetMask({"Stones"});
    auto* agent = object->AddComponent<engine::NavMeshAgent>();
    agent->speed = game::Enemy::kMinSpeed;
    agent->acceleration = 40.f;
    agent->angularSpeed = 720.f;
    agent->radius = 0.5f;
    // Keeps the agent from slowing down as it nears each destination.
    agent->autoBraking = false;
    // The navigation mesh lies one voxel above the ground; the fighter stands on the ground.
    agent->baseOffset = -engine::NavMeshBuildSettings{}.cellHeight;
    enemy->agent = agent;
    auto* marker = object->AddComponent<engine::OffScreenIndicator>();
    marker->target = body->transform();
    marker->color = actor.color;
    enemy->offScreenIndicator = marker;
    // The castle hangs under the level root, not under the enemy, so it stays put as the enemy
    // moves, and switching the enemy off does not hide it.
    game::Castle* castle = MakeCastle(name + "Castle", root, actor);
    // Castle and enemy point at each other. BuildLevel relies on this castle being the first in
    // the list.
    castle->ActorBelong = enemy;
    enemy->Castles.emplace_back(castle);
    return enemy;
}

void MakePiles(const LevelData& data, game::Level& level, Transform* root) {
    GameObject* rig = GameObject::Create("PileRig", root);
    level.PileRig = rig->transform();
    const int stones = engine::LayerMask::GetMask({"Stones"});
    for (const PileData& pileData : data.piles) {
        GameObject* object = GameObject::Create("Pile", rig->transform());
        object->transform()->SetPosition(pileData.center);
        auto* pile = object->AddComponent<game::Pile>();
        pile->BlockLayer = stones;
        // A trigger, so fighters walk into the pile's area instead of bumping against it.
        pile->collider = object->AddComponent<engine::SphereCollider>();
        pile->collider->SetIsTrigger(true);
        pile->collider->SetRadius(pileData.radius);
        pile->positions = pileData.bricks;
        // Taken by reference, so the bricks below go straight into the level's own active or
        // inactive list.
        auto& list = pileData.reserve ? level.DeactiveBlocks : level.ActiveBlocks;
        for (const Vector3& position : pileData.bricks) {
            // An empty object that marks a place in the pile; it has no renderer or collider here,
            // unlike the bricks from BrickPrefab.
            GameObject* brick = GameObject::Create("Brick", object->transform());
            brick->transform()->SetPosition(position);
            list.emplace_back(brick->transform());
        }
        // Switching off a reserve pile hides its brick places with it, since they are its
        // children.
        object->SetActive(!pileData.reserve);
        // The shadow hangs under the rig beside the pile and is slightly smaller than the trigger:
        // a radius of 2 gives 1.8.
        BlobShadow::UnderPile(rig->transform(), *pile, pileData.radius * 0.9f);
    }
}

void MakeSpawner(const LevelData& data, game::Level& level, Transform* root) {
    GameObject* object = GameObject::Create("CollectableManagerNew", root);
    auto* spawner = object->AddComponent<game::CollectableManagerNew>();
    spawner->Level = &level;
    PowerUpPrefabs::FillSpawner(*spawner);
    for (const Vector3& position : data.powerUps) {
        GameObject* point = GameObject::Create("SpawnPoint", object->transform());
        point->transform()->SetPosition(position);
        // The two lists run in parallel: entry i of the second tells whether point i is free. Add
        // to both or to neither; three power-up spots give three points and three true flags.
        spawner->SpawningTransform.emplace_back(point->transform());
        spawner->AvailablityList.push_back(true);
    }
}

// Runs each time the prefab is instantiated and leaves the data untouched. The level component
// comes first because the later steps fill its lists, and the player's castle has to exist before
// its kick-off pick-up.
GameObject* BuildLevel(const LevelData& data, Transform* parent) {
    GameObject* root = GameObject::Create(data.key, parent);
    auto* level = root->AddComponent<game::Level>();
    level->minSpawntime = data.minSpawnTime;
    level->MaxSpawnTime = data.maxSpawnTime;
    MakeGround(data, root->transform());
    GameObject* start = GameObject::Create("PlayerStart", root->transform());
    start->transform()->SetPosition(data.player.spot);
    level->playerStartPos = start->transform();
    level->PlayerCastle = MakeCastle("PlayerCastle", root->transform(), data.player);
    MakeKickOffPickUp(*level->PlayerCastle, data.player);
    for (std::size_t i = 0; i < data.enemies.size(); ++i)
        level->Enemies.emplace_back(
            MakeEnemy("Enemy" + std::to_string(i + 1), root->transform(), data.enemies[i]));
    // Set only by a level with inactive enemies and used below to decide whether to build the
    // tutorial. With several, the last one is kept.
    game::Enemy* tutorialEnemy = nullptr;
    for (const ActorData& actor : data.inactiveEnemies) {
        tutorialEnemy = MakeEnemy("TutorialEnemy", root->transform(), actor);
        // The castle is not the enemy's child, so each is switched off on its own. Neither is
        // entered in the level's enemy list.
        tutorialEnemy->Castles[0]->gameObject()->SetActive(false);
        tutorialEnemy->gameObject()->SetActive(false);
    }
    for (const Vector3& spot : data.ballistas)
        level->Balistas.emplace_back(BallistaPrefab::Build("Balista", root->transform(), spot));
    MakePiles(data, *level, root->transform());
    MakeSpawner(data, *level, root->transform());
    // Comes after the piles and the spawner, so the tutorial receives a level whose lists are
    // already filled.
    if (tutorialEnemy != nullptr) BuildTutorial(*level, *tutorialEnemy, root->transform());
    for (const Vector3& spot : data.fuseBombs) MakeFuseBomb(root->transform(), spot);
    return root;
}

struct EnvironmentData {
    std::string key;
    Color groundColor = Color::white;
    std::vector<BoxData> props;
};

/// A prop standing on the surround; on the camera's side of the arena (the camera looks along +Z)
/// it is kept low, so it never hides play near the edge.
BoxData Grounded(BoxData prop) {
    // The shape's height at unit scale (capsules and cylinders are 2 m tall).
    const float unit = 2.f * MeshRenderer::PrimitiveBounds(prop.shape).extents.y;
    // The limit is divided by the shape's unit height because size is a scale. A capsule (unit 2)
    // at z = -30 with height scale 3 is cut to 0.6, so it stands 1.2 m tall; at z = 0 or beyond it
    // would keep its 3.
    if (prop.center.z < 0.f) prop.size.y = std::min(prop.size.y, kLowPropHeight / unit);
    // Lifts the centre by half the final height so the base rests on the surround, 0.6 m for that
    // capsule. The height written in the file is ignored.
    prop.center.y = LevelBuilder::kEnvironmentGroundTop + prop.size.y * unit / 2.f;
    return prop;
}

/// The zone scenery: a round ground around the arena, just below the arena's own, and its props.
GameObject* BuildEnvironment(const EnvironmentData& data, Transform* parent) {
    GameObject* root = GameObject::Create(data.key, parent);
    const float diameter = 2.f * LevelBuilder::kEnvironmentGroundRadius;
    // A cylinder is 2 m tall at unit scale, so half the thickness as its scale gives the full 0.2
    // m.
    auto* ground = Primitive("EnvironmentGround", root->transform(), PrimitiveType::Cylinder,
                             {0, LevelBuilder::kEnvironmentGroundTop - kGroundThickness / 2, 0},
                             {diameter, kGroundThickness / 2, diameter}, data.groundColor)
                       ->GetComponent<MeshRenderer>();
    ground->shadowCastingMode = engine::ShadowCastingMode::Off;
    // Changes this ground alone, since Primitive gave it a material of its own.
    ground->sharedMaterial()->SetFloat(Material::kTilesProperty, kSurroundTiles);
    // Scenery gets a dark cartoon edge so it reads against the ground.
    for (const BoxData& prop : data.props) {
        const BoxData placed = Grounded(prop);
        auto* outline = Primitive("Prop", root->transform(), placed.shape, placed.center,
                                  placed.size, placed.color)
                            ->AddComponent<engine::Outline>();
        outline->color = {0.12f, 0.14f, 0.12f, 1.f};
        outline->width = 4.f;
    }
    return root;
}

// Logs the failure itself, so callers just stop on an empty result.
std::optional<Json> ReadLevelFile(const std::filesystem::path& file) {
    std::optional<Json> json = engine::ReadJsonFile(file);
    if (!json) engine::Debug::LogError("Level data " + file.string() + " is not readable JSON");
    return json;
}

bool RegisterLevel(const std::filesystem::path& file) {
    const auto json = ReadLevelFile(file);
    if (!json) return false;
    try {
        // The closure shares ownership of the parsed data, which therefore outlives this function
        // and serves every later build without reading the file again. Parsing finishes before
        // anything is registered, so a malformed level leaves no half-made entry.
        auto data = std::make_shared<const LevelData>(ReadLevel(*json));
        engine::Catalogue::RegisterPrefab(data->key, {data->key, [data](Transform* parent) {
                                                          return BuildLevel(*data, parent);
                                                      }});
        return true;
    } catch (const std::exception& error) {
        engine::Debug::LogError("Level data " + file.string() + " is malformed: " + error.what());
        return false;
    }
}

// Unlike levels, all environments share one file and are registered as they are read. If the third
// is malformed, the first two stay registered and the rest are skipped.
void RegisterEnvironments(const std::filesystem::path& file) {
    const auto json = ReadLevelFile(file);
    if (!json) return;
    try {
        for (const Json& environment : json->at("environments")) {
            auto data = std::make_shared<EnvironmentData>();
            data->key = environment.at("key").get<std::string>();
            data->groundColor = ReadColor(environment.at("groundColor"));
            for (const Json& prop : environment.at("props")) data->props.push_back(ReadBox(prop));
            engine::Catalogue::RegisterPrefab(
                data->key,
                {data->key, [data](Transform* parent) { return BuildEnvironment(*data, parent); }});
        }
    } catch (const std::exception& error) {
        engine::Debug::LogError("Environment data " + file.string() +
                                " is malformed: " + error.what());
    }
}

void RegisterMaterials() {
    // The rows are in skin order, since row i becomes "Mats/tas_i". Too many rows fail to compile,
    // but a missing one would compile and leave a default colour.
    const Color skins[kBrickSkins] = {
        {0.85f, 0.55f, 0.3f}, {0.6f, 0.6f, 0.65f}, {0.9f, 0.8f, 0.4f},    {0.4f, 0.7f, 0.9f},
        {0.8f, 0.4f, 0.6f},   {0.5f, 0.8f, 0.5f},  {0.25f, 0.25f, 0.28f}, {0.95f, 0.95f, 0.98f},
        {0.9f, 0.3f, 0.15f},  {0.55f, 0.9f, 0.8f}, {0.6f, 0.4f, 0.85f},   {1.f, 0.78f, 0.1f}};
    for (int i = 0; i < kBrickSkins; ++i)
        engine::Resources::Register<Material>("Mats/tas_" + std::to_string(i),
                                              Colored("tas_" + std::to_string(i), skins[i]));
    // One ground colour per zone: meadow, sand, snow, clay, moss, ash, lilac, autumn, ice, basalt,
    // jungle.
    const Color grounds[game::ZoningController::kZoneCount] = {
        {0.42f, 0.7f, 0.3f},  {0.86f, 0.76f, 0.5f}, {0.9f, 0.92f, 0.96f},  {0.76f, 0.5f, 0.35f},
        {0.32f, 0.5f, 0.3f},  {0.5f, 0.5f, 0.53f},  {0.66f, 0.56f, 0.76f}, {0.82f, 0.56f, 0.25f},
        {0.66f, 0.82f, 0.9f}, {0.36f, 0.3f, 0.3f},  {0.22f, 0.6f, 0.36f}};
    auto zones = std::make_shared<game::ZoningScriptableObject>();
    // One index ties together a zone's name, floor material and picture. Inserting a colour in the
    // middle of the table renumbers the zones after it.
    for (int i = 0; i < game::ZoningController::kZoneCount; ++i) {
        const std::string name = "zone_" + std::to_string(i);
        auto floor = Colored(name, grounds[i]);
        floor->SetFloat(Material::kTilesProperty, kArenaTiles);
        // The material is moved into the list, so its tiling has to be set before this line.
        zones->ZoneTempletes.push_back({name, std::move(floor)});
        SpriteLibrary::AddZonePicture(name, grounds[i]);
    }
    engine::Resources::Register("ScriptableObjects/ZoningScriptableObject", zones);
}

// The level files the game asks for by name; a missing one is named here, as a damaged one is
// where it is read.
void LogMissingLevels(const std::filesystem::path& folder) {
    // Matches the highest level number in the game scene's level order; the names checked are NTUT
    // and NLVL1 to NLVL6.
    constexpr int kDesignedLevels = 6;
    std::vector<std::string> keys = {"NTUT"};
    for (int n = 1; n <= kDesignedLevels; ++n) keys.push_back("NLVL" + std::to_string(n));
    for (const std::string& key : keys) {
        const std::filesystem::path file = folder / (key + ".json");
        // Reports a level only when its key is unregistered and its file is absent. A file that
        // exists but failed to load was already logged on reading. This needs the folder scan to
        // have run first.
        if (!engine::Catalogue::Contains(key) && !engine::Files::Exists(file))
            engine::Debug::LogError("Level data " + file.string() + " is missing");
    }
}

}  // namespace

std::filesystem::path LevelBuilder::AssetsDir() {
    // Read on each call, before the cached path below, so the override wins even after the default
    // has been found.
    if (const char* overridden = std::getenv("STACKFORT_ASSETS_DIR")) return overridden;
    // Installed, the assets stand beside the program (bin/../share/stackfort/assets); a build
    // tree's program reads the source tree's.
    static const std::filesystem::path found = [] {
        std::error_code error;
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/self/exe", error);
        // Two steps up from the program and down into share: /opt/game/bin/play gives
        // /opt/game/share/stackfort/assets.
        const std::filesystem::path installed =
            program.parent_path().parent_path() / "share" / "stackfort" / "assets";
        // The error from reading the link is tested before is_directory reuses the variable.
        // Either failure falls through to the path compiled into the program.
        if (!error && std::filesystem::is_directory(installed, error)) return installed;
        return std::filesystem::path(STACKFORT_ASSETS_DIR);
    }();
    return found;
}

// Returns the number of level files registered; environments, materials and costumes are not
// counted.
int LevelBuilder::RegisterAll(const std::filesystem::path& assetsDir) {
    RegisterMaterials();
    int registered = 0;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty range instead
    // of an exception. The loop then does nothing, and the failure is logged below.
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir / "levels", error))
        if (entry.path().extension() == ".json" && RegisterLevel(entry.path())) ++registered;
    if (error)
        engine::Debug::LogError("Level folder " + (assetsDir / "levels").string() +
                                " is not readable: " + error.message());
    LogMissingLevels(assetsDir / "levels");
    RegisterEnvironments(assetsDir / "environments.json");
    CostumeLooks::Register();
    return registered;
}

// Returns the torso's object rather than the whole figure: callers take the fighter's renderer
// from it, and an enemy's off-screen marker follows it.
GameObject* LevelBuilder::MakeActorBody(Transform* actor, const Color& color) {
    return FighterFigure::Build(actor, Colored("Body", color))->torso()->gameObject();
}

const engine::Prefab& LevelBuilder::BrickPrefab() {
    // Built once and kept until the program ends, because the brick pool stores its address.
    static const engine::Prefab brick{
        "Brick", [](Transform* parent) {
            GameObject* object = GameObject::Create("Brick", parent);
            object->layer = engine::LayerMask::NameToLayer("Stones");
            object->transform()->SetLocalScale(game::Level::kLooseBrickScale);
            auto* block = object->AddComponent<game::Block>();
            block->renderer = object->AddComponent<MeshRenderer>();
            // Bevelled: the cut edges catch the light.
            block->renderer->primitive = engine::PrimitiveType::ChamferedCube;
            // Each brick gets its own material, so recolouring one through it does not tint the
            // others.
            block->renderer->SetSharedMaterial(Colored("Brick", {0.85f, 0.55f, 0.3f}));
            block->collider = object->AddComponent<engine::BoxCollider>();
            block->rb = object->AddComponent<engine::Rigidbody>();
            // Kinematic from the start, so gravity and collisions do not move a new brick until
            // other code releases it.
            block->rb->SetIsKinematic(true);
            return object;
        }};
    return brick;
}

}  // namespace scenes

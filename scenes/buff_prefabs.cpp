/*
 * Builds the power-up effects out of plain shapes in code and hands them over through pointers.
 * Fit hangs the effects of one fighter under its transform and stores them in the actor's fields,
 * with the visible parts inactive until something switches them on. The lightning cloud is a small
 * tree of its own, whose controller is wired to the actor, the puffs and the bolts before it first
 * wakes. The meteor and its burst are prefabs instead, each a single shared object whose function
 * builds a new instance under the parent it is given.
 */
#include "scenes/buff_prefabs.h"

#include <memory>
#include <string>

#include "arena/actors/actor.h"
#include "arena/actors/lightening_object.h"
#include "arena/actors/lighting_controller.h"
#include "arena/actors/lightning_mesh_surface.h"
#include "arena/actors/meteor_controller.h"
#include "arena/decor/euler_spin.h"
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/render/lightning_bolt.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/transform_tweens.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

constexpr Color kStreak{0.55f, 0.95f, 1.f, 0.8f};
constexpr Color kBubble{0.35f, 0.7f, 1.f, 0.35f};
constexpr Color kMagnetRed{0.9f, 0.15f, 0.15f, 1.f};
constexpr Color kMagnetTip{0.85f, 0.85f, 0.9f, 1.f};
constexpr Color kStar{1.f, 0.9f, 0.2f, 1.f};
constexpr Color kCloud{0.35f, 0.37f, 0.45f, 0.95f};
// Shared by the bolts and the flash shell over the body, so a change here recolours both.
constexpr Color kBolt{0.75f, 0.9f, 1.f, 1.f};
constexpr Color kMeteor{0.85f, 0.3f, 0.08f, 1.f};
constexpr Color kMeteorCore{1.f, 0.8f, 0.2f, 1.f};
constexpr Color kBurst{1.f, 0.62f, 0.15f, 1.f};

/// A shape at a local point of `parent`, in its own colour.
GameObject* Shape(const std::string& name, Transform* parent, PrimitiveType primitive,
                  const Vector3& local, const Vector3& scale, const Color& color) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(local);
    object->transform()->SetLocalScale(scale);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->primitive = primitive;
    // Each shape gets a material of its own, so recolouring one leaves the others as they are.
    auto material = std::make_shared<engine::Material>("Standard", name);
    material->SetColor(color);
    renderer->SetSharedMaterial(std::move(material));
    return object;
}

// Returns its argument, so a shape can be built, hidden and stored in one expression.
GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

// An empty node with nothing to draw: its children are placed relative to it and move, turn and
// switch off with it.
GameObject* Group(const std::string& name, Transform* parent, const Vector3& local) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(local);
    return object;
}

void AddSpeedStreaks(game::Actor& actor) {
    for (const float side : {-0.35f, 0.35f})
        actor.SpeedParticleobjects.emplace_back(
            Hidden(Shape("SpeedStreak", actor.transform(), PrimitiveType::Cube,
                         {side, 0.6f, -0.95f}, {0.12f, 0.12f, 1.3f}, kStreak)));
}

GameObject* MakeMagnet(Transform* parent) {
    // A horseshoe over the stack; magnet-collected bricks fly into its middle.
    GameObject* magnet = Group("Magnet", parent, {0.f, 3.f, -0.6f});
    // It sits on the group, so one component acts on the bend, arms and tips together.
    magnet->AddComponent<game::RotateY>();
    Transform* root = magnet->transform();
    Shape("MagnetBend", root, PrimitiveType::Cube, {0.f, 0.3f, 0.f}, {0.7f, 0.16f, 0.16f},
          kMagnetRed);
    // The parts meet edge to edge: an arm centred at 0.05 and 0.5 tall ends at -0.2, where the tip
    // (centred at -0.27, 0.14 tall) begins. Change one size and the matching offset has to follow.
    for (const float side : {-0.27f, 0.27f}) {
        Shape("MagnetArm", root, PrimitiveType::Cube, {side, 0.05f, 0.f}, {0.16f, 0.5f, 0.16f},
              kMagnetRed);
        Shape("MagnetTip", root, PrimitiveType::Cube, {side, -0.27f, 0.f}, {0.17f, 0.14f, 0.17f},
              kMagnetTip);
    }
    return Hidden(magnet);
}

GameObject* MakeStunnedStars(Transform* parent) {
    GameObject* stars = Group("Stunned", parent, {0.f, 2.45f, 0.f});
    stars->AddComponent<game::RotateY>();
    // Three points about 120 degrees apart on a circle of radius 0.45, so the ring stays balanced
    // around its middle.
    const Vector3 spots[] = {{0.45f, 0.f, 0.f}, {-0.22f, 0.f, 0.39f}, {-0.22f, 0.f, -0.39f}};
    for (const Vector3& spot : spots)
        Shape("Star", stars->transform(), PrimitiveType::Pyramid, spot, Vector3::one * 0.2f, kStar);
    return Hidden(stars);
}

// The bolt hangs on `parent` and only refers to `cloud` as its start, so hiding the cloud does not
// switch the bolt off. Both components hold the same End transform, so moving it moves the target
// for both.
game::LighteningObject* MakeBolt(Transform* cloud, Transform* parent) {
    GameObject* object = GameObject::Create("Lightening", parent);
    auto* bolt = object->AddComponent<game::LighteningObject>();
    auto* effect = object->AddComponent<engine::LightningBolt>();
    effect->startTransform = cloud;
    effect->color = kBolt;
    effect->width = 0.15f;
    effect->duration = 0.25f;
    effect->generations = 5;
    bolt->LightningPrefab = effect;
    bolt->End = GameObject::Create("End", object->transform())->transform();
    effect->endTransform = bolt->End;
    return bolt;
}

void AddCloud(game::Actor& actor) {
    GameObject* holder = GameObject::Create("LightingController", actor.transform());
    // Built off, so it wakes only when the cloud buff switches it on.
    holder->SetActive(false);
    GameObject* cloud = Group("Cloud", holder->transform(), {0.f, BuffPrefabs::kCloudHeight, 0.f});
    const Vector3 puffs[] = {{0.f, 0.f, 0.f}, {-0.7f, -0.15f, 0.1f}, {0.7f, -0.1f, -0.1f}};
    for (const Vector3& puff : puffs)
        Shape("Puff", cloud->transform(), PrimitiveType::Sphere, puff, {1.3f, 0.8f, 1.f}, kCloud);
    // The cloud has its own switch besides the holder's: turning the holder on does not yet show
    // the puffs.
    cloud->SetActive(false);
    // Added while the holder is inactive, so the fields below are filled before the controller
    // wakes.
    auto* controller = holder->AddComponent<game::LightingController>();
    controller->Actor = &actor;
    controller->cloudobject = cloud;
    for (int i = 0; i < BuffPrefabs::kCloudBolts; ++i)
        controller->LighteningObject.emplace_back(
            MakeBolt(cloud->transform(), holder->transform()));
    actor.lightingController = controller;
}

/// A bright shell over the body, shown while a strike flashes.
void AddLightningSurface(game::Actor& actor) {
    // The holder stays active and only the glow is hidden, so the component is not switched off
    // along with the shell.
    GameObject* holder = GameObject::Create("LightningSurface", actor.transform());
    auto* surface = holder->AddComponent<game::LightningMeshSurface>();
    surface->glow = Hidden(Shape("LightningFlash", holder->transform(), PrimitiveType::Capsule,
                                 {0.f, 1.f, 0.f}, {1.15f, 1.05f, 1.15f}, kBolt));
    actor.LightningMeshSurfaceScript = surface;
}

}  // namespace

// Call it once per actor: the streaks are appended to a list, so a second call would add another
// pair, while the other fields would be overwritten and their earlier objects left in the scene.
void BuffPrefabs::Fit(game::Actor& actor) {
    AddSpeedStreaks(actor);
    actor.ShieldParticleObject = Hidden(Shape("Shield", actor.transform(), PrimitiveType::Sphere,
                                              {0.f, 1.f, 0.f}, Vector3::one * 3.2f, kBubble));
    actor.MagnetParticleObject = MakeMagnet(actor.transform());
    actor.StunnedParticleObject = MakeStunnedStars(actor.transform());
    AddCloud(actor);
    AddLightningSurface(actor);
}

game::MeteorController* BuffPrefabs::MakeMeteorController(Transform* parent) {
    auto* controller =
        GameObject::Create("MeteorController", parent)->AddComponent<game::MeteorController>();
    // Keeping the address is fine because the prefab is a function static that lives until the
    // program ends.
    controller->MeteorPrefab = &MeteorPrefab();
    return controller;
}

const engine::Prefab& BuffPrefabs::MeteorPrefab() {
    static const engine::Prefab meteor{
        "Meteor", [](Transform* parent) {
            GameObject* object = Shape("Meteor", parent, PrimitiveType::Sphere, Vector3::zero,
                                       Vector3::one * 1.6f, kMeteor);
            // Placed in the meteor's scaled space: 0.7 becomes 0.7 * 1.6 = 1.12 and the lift 0.2
            // becomes 0.32, so the core keeps its proportions if the meteor's size changes.
            Shape("MeteorCore", object->transform(), PrimitiveType::Sphere, {0.f, 0.2f, 0.f},
                  Vector3::one * 0.7f, kMeteorCore);
            return object;
        }};
    return meteor;
}

const engine::Prefab& BuffPrefabs::ExplosionPrefab() {
    static const engine::Prefab burst{
        "MeteorExplosion", [](Transform* parent) {
            GameObject* object = Shape("MeteorExplosion", parent, PrimitiveType::Sphere,
                                       Vector3::zero, Vector3::one * 1.5f, kBurst);
            // Grows the burst from 1.5 to 5 in 0.6 seconds, starting when the instance is built.
            // The link ends the tween with the object, so destroying the burst early leaves no
            // tween writing to a dead transform.
            engine::TransformTweens::Scale(object->transform(), 5.f, 0.6f).SetLink(object);
            return object;
        }};
    return burst;
}

}  // namespace scenes

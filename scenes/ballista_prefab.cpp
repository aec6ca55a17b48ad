#include "scenes/ballista_prefab.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/ballista_ring.h"
#include "scenes/health_bar_prefab.h"
#include "scenes/prefab_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

const Color kWood{0.5f, 0.33f, 0.18f, 1.f};
const Color kIron{0.3f, 0.3f, 0.33f, 1.f};
const Vector3 kArmRest{0.f, 1.1f, 0.6f};
constexpr float kFireSeconds = 0.6f;
const Color kBolt = Color::white;
constexpr float kSiteSize = 1.6f;

// Built on the first call and then handed out again, so all ballistas run on the same controller
// object. The bool "Fire" takes Idle to the Fire state, and the end of the clip brings it back.
std::shared_ptr<const engine::AnimatorController> BallistaController() {
    static const auto controller = [] {
        engine::AnimatorControllerDef def;
        def.name = "Balista";
        def.parameters = {{"Fire", engine::AnimatorParameterType::Bool}};
        engine::AnimatorLayerDef layer;
        layer.defaultState = "Idle";
        engine::AnimatorStateDef fire = engine::MakeState("Fire", kFireSeconds, false);
        // The parameter, the state and this event all carry the name "Fire" but do different jobs:
        // the parameter starts the state, and the event is raised from inside the clip while it
        // plays.
        fire.events = {{0.5f, "Fire", std::monostate{}}};
        fire.behaviours.push_back(
            PrefabParts::Swing("Frame/Arm", kArmRest, {0.f, 0.f, -0.5f}, 1.f));
        layer.states = {engine::MakeState("Idle", 1.f, true), fire};
        engine::AnimatorTransitionDef shoot = engine::MakeTransition("Idle", "Fire");
        shoot.conditions.push_back({"Fire", engine::AnimatorConditionMode::If, 0.f});
        engine::AnimatorTransitionDef back = engine::MakeTransition("Fire", "Idle");
        // The way back has no condition, only the exit time: 1 means one full play of the clip,
        // 0.6 seconds. If "Fire" is still set by then, the Idle transition starts the next shot.
        back.hasExitTime = true;
        back.exitTime = 1.f;
        layer.transitions = {shoot, back};
        def.layers.push_back(layer);
        return engine::AnimatorController::Build(def);
    }();
    return controller;
}

/// Base, rail and arm; hidden until the ballista is built.
void MakeFrame(game::Balista& balista, Transform* root) {
    // The names "Frame" here and "Arm" below form the path "Frame/Arm" that the swing in
    // BallistaController looks up; renaming either one means changing the path too.
    GameObject* frame = GameObject::Create("Frame", root);
    auto wood = PrefabParts::Paint("BalistaWood", kWood);
    auto tint = PrefabParts::Paint("BalistaTint", Color::white);
    balista.SkinnedRenderer = PrefabParts::Part("Base", frame->transform(), PrimitiveType::Cube,
                                                {0.f, 0.35f, 0.f}, {1.6f, 0.7f, 1.8f}, wood);
    // Slot 0 keeps the wood and slot 1 the tint, here and on the rail. The arm has the tint as its
    // only material, so there it sits in slot 0.
    balista.SkinnedRenderer->SetSharedMaterials({wood, tint});
    PrefabParts::Part("Post", frame->transform(), PrimitiveType::Cylinder, {0.f, 0.85f, 0.f},
                      {0.35f, 0.3f, 0.35f}, PrefabParts::Paint("BalistaIron", kIron));
    balista.renderer = PrefabParts::Part("Rail", frame->transform(), PrimitiveType::Cube,
                                         {0.f, 1.1f, 0.1f}, {0.3f, 0.2f, 2.4f}, wood);
    balista.renderer->SetSharedMaterials({wood, tint});
    balista.renderer2 = PrefabParts::Part("Arm", frame->transform(), PrimitiveType::Cube, kArmRest,
                                          {2.6f, 0.18f, 0.22f}, tint);
    frame->SetActive(false);
}

/// The build site: a plate in the owner's colour lying flat, with a white bolt on it pointing the
/// way the ballista will shoot. Hidden with the plate once the ballista is built.
void MakeBuildSite(game::Balista& balista, Transform* root) {
    engine::MeshRenderer* plate = PrefabParts::Part(
        "BuildSite", root, PrimitiveType::Quad, {0.f, 0.03f, 0.f},
        {kSiteSize, kSiteSize, kSiteSize}, PrefabParts::Paint("BuildSite", kBolt));
    // As the ballista lays it when it opens: the quad's face up, its y along the ground forward.
    plate->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});
    plate->shadowCastingMode = engine::ShadowCastingMode::Off;
    balista.renderers.emplace_back(plate);
    auto bolt = PrefabParts::Paint("BuildSiteBolt", kBolt);
    // In the plate's own units, just over its face (its -z is up).
    const auto stroke = [&](const char* name, Vector3 at, Vector3 scale, float turn) {
        engine::MeshRenderer* part =
            PrefabParts::Part(name, plate->transform(), PrimitiveType::Quad, at, scale, bolt);
        part->transform()->SetLocalEulerAngles({0.f, 0.f, turn});
        part->shadowCastingMode = engine::ShadowCastingMode::Off;
    };
    stroke("BoltShaft", {0.f, -0.04f, -0.025f}, {0.14f, 0.7f, 1.f}, 0.f);
    // The head's two strokes meet at the tip; the fletching's two spread from the tail.
    for (const float side : {-1.f, 1.f}) {
        stroke("BoltHead", {side * 0.12f, 0.2f, -0.025f}, {0.16f, 0.4f, 1.f}, side * 45.f);
        stroke("BoltFletch", {side * 0.08f, -0.36f, -0.025f}, {0.1f, 0.24f, 1.f}, side * 45.f);
    }
}

/// The drop circle (measured only) with its ring of tiles, and the counter.
void MakeMarkers(game::Balista& balista, Transform* root) {
    MakeBuildSite(balista, root);
    GameObject* drop = GameObject::Create("DropCircle", root);
    drop->transform()->SetLocalScale({BallistaPrefab::kDropDiameter, BallistaPrefab::kDropDiameter,
                                      BallistaPrefab::kDropDiameter});
    auto* circle = drop->AddComponent<engine::SphereCollider>();
    circle->SetRadius(0.5f);
    circle->SetIsTrigger(true);
    // Only measured: the owner stands in it by distance.
    circle->SetEnabled(false);
    balista.DropCollider = circle;

    GameObject* markers = GameObject::Create("Markers", root);
    // Just inside the circle's edge: standing on a tile is standing in the circle.
    BallistaRing::Build(balista, markers->transform(), BallistaPrefab::kDropDiameter / 2.f - 0.2f);
    // The build counter floats over the site, above the bar of a fighter standing on it.
    engine::RectTransform* counter =
        HealthBarPrefab::WorldCanvas("Counter", markers->transform(), 240.f, 80.f);
    counter->parent()->SetLocalPosition({0.f, 3.4f, 0.f});
    balista.tmp = LabelIn("Text", counter, "0/20", 64.f, Color::white);
}

}  // namespace

game::Balista* BallistaPrefab::Build(const std::string& name, Transform* parent,
                                     const Vector3& position) {
    GameObject* root = GameObject::Create(name, parent);
    root->transform()->SetPosition(position);
    // Off before the component is added, so that it does not wake while its fields are still
    // empty.
    root->SetActive(false);
    auto* balista = root->AddComponent<game::Balista>();
    MakeFrame(*balista, root->transform());
    MakeMarkers(*balista, root->transform());
    GameObject* stack = GameObject::Create("StackRig", root->transform());
    stack->transform()->SetLocalPosition({0.f, 0.7f, -0.6f});
    balista->StackRig = stack->transform();
    auto* body = root->AddComponent<engine::CapsuleCollider>();
    // A height of 2 centred at y = 1 makes the capsule stand on the ground, from y = 0 to y = 2.
    body->SetRadius(0.9f);
    body->SetHeight(2.f);
    body->SetCenter({0.f, 1.f, 0.f});
    body->SetEnabled(false);
    balista->ActualCollider = body;
    auto* obstacle = root->AddComponent<engine::NavMeshObstacle>();
    obstacle->radius = 1.f;
    obstacle->carving = true;
    obstacle->SetEnabled(false);
    balista->navmeshobs = obstacle;
    balista->animator = root->AddComponent<engine::Animator>();
    balista->animator->controller = BallistaController();
    root->SetActive(true);
    return balista;
}

}  // namespace scenes

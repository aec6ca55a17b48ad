#include "scenes/ballista_prefab.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/range_ring.h"
#include "engine/ui/text.h"
#include "scenes/prefab_parts.h"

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

std::shared_ptr<const engine::AnimatorController> BallistaController() {
    static const auto controller = [] {
        engine::AnimatorControllerDef def;
        def.name = "Balista";
        def.parameters = {{"Fire", engine::AnimatorParameterType::Bool}};
        engine::AnimatorLayerDef layer;
        layer.defaultState = "Idle";
        engine::AnimatorStateDef fire = engine::MakeState("Fire", kFireSeconds, false);
        fire.events = {{0.5f, "Fire", std::monostate{}}};
        fire.behaviours.push_back(
            PrefabParts::Swing("Frame/Arm", kArmRest, {0.f, 0.f, -0.5f}, 1.f));
        layer.states = {engine::MakeState("Idle", 1.f, true), fire};
        engine::AnimatorTransitionDef shoot = engine::MakeTransition("Idle", "Fire");
        shoot.conditions.push_back({"Fire", engine::AnimatorConditionMode::If, 0.f});
        engine::AnimatorTransitionDef back = engine::MakeTransition("Fire", "Idle");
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
    GameObject* frame = GameObject::Create("Frame", root);
    auto wood = PrefabParts::Paint("BalistaWood", kWood);
    auto tint = PrefabParts::Paint("BalistaTint", Color::white);
    balista.SkinnedRenderer = PrefabParts::Part("Base", frame->transform(), PrimitiveType::Cube,
                                                {0.f, 0.35f, 0.f}, {1.6f, 0.7f, 1.8f}, wood);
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

/// The build site marker, the drop ring and the counter.
void MakeMarkers(game::Balista& balista, Transform* root) {
    // A flat sprite standing in its own plane: the ballista lays it on the ground.
    balista.renderers.emplace_back(
        PrefabParts::Part("BuildSite", root, PrimitiveType::Quad, {0.f, 0.03f, 0.f},
                          {1.8f, 1.8f, 1.f}, PrefabParts::Paint("BuildSite", Color::white)));
    GameObject* drop = GameObject::Create("DropCircle", root);
    drop->transform()->SetLocalScale({BallistaPrefab::kDropDiameter, BallistaPrefab::kDropDiameter,
                                      BallistaPrefab::kDropDiameter});
    auto* circle = drop->AddComponent<engine::SphereCollider>();
    circle->SetRadius(0.5f);
    circle->SetIsTrigger(true);
    // Only measured: the owner stands in it by distance.
    circle->SetEnabled(false);
    balista.DropCollider = circle;
    auto* ring = drop->AddComponent<engine::RangeRing>();
    ring->Circle(0.5f, 24);
    ring->outlineWidth = 0.08f;

    GameObject* markers = GameObject::Create("Markers", root);
    balista.tmp = GameObject::Create("Counter", markers->transform())->AddComponent<engine::Text>();
    balista.tmp->transform()->SetLocalPosition({0.f, 2.5f, 0.f});
}

}  // namespace

game::Balista* BallistaPrefab::Build(const std::string& name, Transform* parent,
                                     const Vector3& position) {
    GameObject* root = GameObject::Create(name, parent);
    root->transform()->SetPosition(position);
    root->SetActive(false);
    auto* balista = root->AddComponent<game::Balista>();
    MakeFrame(*balista, root->transform());
    MakeMarkers(*balista, root->transform());
    GameObject* stack = GameObject::Create("StackRig", root->transform());
    stack->transform()->SetLocalPosition({0.f, 0.7f, -0.6f});
    balista->StackRig = stack->transform();
    auto* body = root->AddComponent<engine::CapsuleCollider>();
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

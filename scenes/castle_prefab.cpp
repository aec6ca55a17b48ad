#include "scenes/castle_prefab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "arena/actors/health_bar_behaviour.h"
#include "arena/castles/circle_shape.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/math/gradient.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/range_ring.h"
#include "engine/ui/text.h"
#include "scenes/archer_prefab.h"
#include "scenes/blob_shadow.h"
#include "scenes/camera_rig.h"
#include "scenes/health_bar_prefab.h"
#include "scenes/prefab_parts.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

constexpr float kCircleRadius = 0.5f;
const Color kStone{0.72f, 0.7f, 0.66f, 1.f};
const Color kGold{1.f, 0.82f, 0.2f, 1.f};
// Between the level bar and the castle's top on screen (world units).
constexpr float kBarGap = 0.35f;

/// The level bar fills in one colour whatever it shows.
engine::Gradient LevelGradient() {
    // Both ends carry the same gold, which makes the gradient constant along its whole length.
    const std::array colors{engine::GradientColorKey{kGold, 0.f},
                            engine::GradientColorKey{kGold, 1.f}};
    const std::array alphas{engine::GradientAlphaKey{1.f, 0.f}, engine::GradientAlphaKey{1.f, 1.f}};
    return engine::Gradient(colors, alphas);
}

/// The keep's size and the attack circle's diameter of each level.
struct ModelSize {
    float width;
    float height;
    // A diameter, not a radius. The width above serves for both x and z, as the keep is square.
    float attack;
};

ModelSize SizeOf(int index) {
    const float i = static_cast<float>(index);
    return {2.f + 0.35f * i, 1.f + 0.75f * i, 11.f + 2.f * i};
}

// Shared by all castle models. No transition leads into "Change", so it has to be started by state
// name; when its clip ends, the exit time settles the model back to "Idle".
std::shared_ptr<const engine::AnimatorController> ModelController() {
    static const auto controller = [] {
        engine::AnimatorControllerDef def;
        def.name = "CastleModel";
        engine::AnimatorLayerDef layer;
        layer.states = {engine::MakeState("Idle", 1.f, true), engine::MakeState("Change", 0.5f)};
        engine::AnimatorTransitionDef settle = engine::MakeTransition("Change", "Idle");
        settle.hasExitTime = true;
        layer.transitions = {settle};
        def.layers.push_back(layer);
        return engine::AnimatorController::Build(def);
    }();
    return controller;
}

// With the radius fixed at 0.5, the scale sets the reach: a diameter of 8 gives a world radius of
// 4 under an unscaled parent.
engine::SphereCollider* Circle(const std::string& name, Transform* parent, float diameter) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalScale({diameter, diameter, diameter});
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(kCircleRadius);
    sphere->SetIsTrigger(true);
    // Only measured: fighters stand in them by distance.
    sphere->SetEnabled(false);
    return sphere;
}

const Color kDarkStone{0.56f, 0.54f, 0.52f, 1.f};
const Color kWood{0.42f, 0.27f, 0.15f, 1.f};
const Color kShade{0.16f, 0.15f, 0.18f, 1.f};

/// The stones of one model; the owner's colour is the tint every flag and roof shares.
struct CastlePaints {
    std::shared_ptr<Material> stone = PrefabParts::Paint("CastleStone", kStone);
    std::shared_ptr<Material> dark = PrefabParts::Paint("CastleDarkStone", kDarkStone);
    std::shared_ptr<Material> wood = PrefabParts::Paint("CastleWood", kWood);
    std::shared_ptr<Material> shade = PrefabParts::Paint("CastleShade", kShade);
    std::shared_ptr<Material> tint;
};

/// A pole with a flag in the owner's colour standing on `base`; returns the flag.
engine::MeshRenderer* Flag(Transform* model, const Vector3& base, float size,
                           const CastlePaints& paints) {
    PrefabParts::Part("Pole", model, PrimitiveType::Cylinder, base + Vector3{0, 0.6f * size, 0},
                      {0.06f * size, 0.6f * size, 0.06f * size}, paints.wood);
    return PrefabParts::Part("Flag", model, PrimitiveType::Cube,
                             base + Vector3{0.3f * size, 1.f * size, 0},
                             {0.55f * size, 0.36f * size, 0.05f * size}, paints.tint);
}

/// Merlons along the top edges of a block `width` wide whose top is at `top`, `count` a side.
void Battlements(Transform* model, float width, float top, int count, const CastlePaints& paints) {
    const float inset = width / 2.f - 0.15f;
    for (int i = 0; i < count; ++i) {
        const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
        const float x = along * (width - 0.9f);
        for (const Vector3& at : {Vector3{x, 0, inset}, Vector3{x, 0, -inset}, Vector3{inset, 0, x},
                                  Vector3{-inset, 0, x}})
            PrefabParts::Part("Merlon", model, PrimitiveType::Cube, at + Vector3{0, top + 0.16f, 0},
                              {0.3f, 0.32f, 0.3f}, paints.dark);
    }
}

/// A round tower with a ring of stone at its top and a pointed roof in the owner's colour.
void Tower(Transform* model, const Vector3& base, float height, float width, bool flag,
           const CastlePaints& paints) {
    PrefabParts::Part("Tower", model, PrimitiveType::Cylinder, base + Vector3{0, height / 2.f, 0},
                      {width, height / 2.f, width}, paints.stone);
    PrefabParts::Part("TowerRing", model, PrimitiveType::Cylinder,
                      base + Vector3{0, height + 0.08f, 0}, {width * 1.2f, 0.1f, width * 1.2f},
                      paints.dark);
    PrefabParts::Part("Roof", model, PrimitiveType::Cone, base + Vector3{0, height + 0.6f, 0},
                      {width * 1.25f, 0.95f, width * 1.25f}, paints.tint);
    if (flag) Flag(model, base + Vector3{0, height + 0.9f, 0}, 0.8f, paints);
}

/// The gate and the windows on the face the camera sees.
void Front(Transform* model, int index, const ModelSize& size, const CastlePaints& paints) {
    const float face = -size.width / 2.f - 0.03f;
    const float door = std::min(0.7f + 0.15f * static_cast<float>(index), size.height * 0.7f);
    PrefabParts::Part("Gate", model, PrimitiveType::RoundedCube, {0, door / 2.f, face},
                      {0.55f + 0.08f * static_cast<float>(index), door, 0.12f}, paints.wood);
    PrefabParts::Part("GateArch", model, PrimitiveType::Cube, {0, door + 0.08f, face},
                      {0.75f + 0.08f * static_cast<float>(index), 0.16f, 0.14f}, paints.dark);
    if (index < 2) return;
    for (const float side : {-1.f, 1.f})
        PrefabParts::Part("Window", model, PrimitiveType::RoundedCube,
                          {side * size.width / 4.f, size.height * 0.72f, face},
                          {0.22f, 0.34f, 0.08f}, paints.shade);
}

/// Towers at the keep's corners (none at level 1, up to four), flags on them from level 4, a
/// central spire at level 6.
void AddTowers(Transform* model, int index, const ModelSize& size, const CastlePaints& paints) {
    const float half = size.width / 2.f;
    const Vector3 corners[] = {
        {half, 0, half}, {-half, 0, -half}, {-half, 0, half}, {half, 0, -half}};
    const float tower = size.height + 0.6f;
    for (int t = 0; t < std::min(index, 4); ++t)
        Tower(model, corners[t], tower, 0.8f, index >= 3, paints);
    if (index == game::Castle::kLevels - 1)
        Tower(model, {0, size.height, 0}, 1.6f, 1.f, false, paints);
}

/// How high over its middle the level bar hangs clear of every part of `model` as the game camera
/// sees it, looking down at its pitch: the higher a part and the farther behind the middle, the
/// further up the screen it reaches. The bar faces the camera.
float BarHeight(const GameObject& model) {
    const float pitch = CameraRig::kPitch * engine::Mathf::Deg2Rad;
    const float up = std::cos(pitch);
    const float back = std::sin(pitch);
    std::vector<engine::MeshRenderer*> parts;
    model.GetComponentsInChildren(parts, true);
    const Vector3 middle = model.transform()->position();
    float reach = 0.f;
    for (const engine::MeshRenderer* part : parts) {
        const Vector3 top = part->bounds().max() - middle;
        reach = std::max(reach, top.y * up + top.z * back);
    }
    return (reach + HealthBarPrefab::kWorldHeight / 2.f + kBarGap) / up;
}

GameObject* MakeModel(game::Castle& castle, Transform* root, int index, const Color& color) {
    const ModelSize size = SizeOf(index);
    GameObject* model = GameObject::Create("Level" + std::to_string(index + 1), root);
    model->layer = engine::LayerMask::NameToLayer("Castle");
    Circle("AttackCircle", model->transform(), size.attack);
    Circle("DropCircle", model->transform(), size.width + 4.4f);
    GameObject::Create("BarAnchor", model->transform());
    auto* box = model->AddComponent<engine::BoxCollider>();
    box->SetSize({size.width, size.height, size.width});
    box->SetCenter({0, size.height / 2.f, 0});
    model->AddComponent<engine::Animator>()->controller = ModelController();

    CastlePaints paints;
    paints.tint = PrefabParts::Paint("CastleTint", color);
    Transform* look = model->transform();
    PrefabParts::Part("Plinth", look, PrimitiveType::Cube, {0, 0.12f, 0},
                      {size.width + 0.3f, 0.24f, size.width + 0.3f}, paints.dark);
    PrefabParts::Part("Keep", look, PrimitiveType::Cube, {0, size.height / 2.f, 0},
                      {size.width, size.height, size.width}, paints.stone);
    Battlements(look, size.width, size.height, 1 + index / 2, paints);
    Front(look, index, size, paints);
    AddTowers(look, index, size, paints);
    // The keep's flag flies over the spire at the last level.
    const bool spire = index == game::Castle::kLevels - 1;
    engine::MeshRenderer* banner =
        Flag(look, {0, spire ? size.height + 2.5f : size.height, 0}, 1.f + 0.1f * index, paints);
    // Material 1 is the owner's colour; the flag shows it, and every roof shares it.
    banner->SetSharedMaterials({paints.tint, paints.tint});
    castle.castleMeshes.emplace_back(banner);
    ArcherPrefab::Man(castle, model->transform(), index, size.width, size.height);
    // Past the keep's corners and the towers on them.
    BlobShadow::Under(model->transform(), 0.8f * size.width + 0.8f);
    model->transform()->GetChild(2)->SetLocalPosition({0, BarHeight(*model), 0});
    model->SetActive(index == 0);
    return model;
}

/// A castle's ring on the ground, `radius` out at unit scale.
engine::RangeRing* GroundRing(GameObject& object, float radius) {
    auto* ring = object.AddComponent<engine::RangeRing>();
    // Three points a span keep the wide circle within a fraction of a pixel of round, for well
    // under half the triangles of the default eight.
    ring->Circle(radius, 24);
    ring->SetSamplesPerSegment(3);
    return ring;
}

game::CircleShape* Outline(const std::string& name, Transform* root, float radius,
                           const Color& color, float diameter) {
    GameObject* object = GameObject::Create(name, root);
    object->transform()->SetLocalPosition({0, 0.05f, 0});
    engine::RangeRing* ring = GroundRing(*object, radius);
    auto* shape = object->AddComponent<game::CircleShape>();
    shape->spriteShapeRenderer = ring;
    shape->Color = color;
    shape->ApplyColor();
    shape->SetLocalScale(diameter);
    return shape;
}

}  // namespace

game::Castle* CastlePrefab::Build(const std::string& name, Transform* parent,
                                  const Vector3& position, const Color& color) {
    GameObject* root = GameObject::Create(name, parent);
    root->transform()->SetPosition(position);
    // Built asleep: the castle reads its models and their scales when it wakes.
    root->SetActive(false);
    auto* castle = root->AddComponent<game::Castle>();
    for (int i = 0; i < game::Castle::kLevels; ++i) MakeModel(*castle, root->transform(), i, color);
    Transform* first = root->transform()->GetChild(0);
    castle->ActiveCollider = first->GetChild(0)->GetComponent<engine::SphereCollider>();
    castle->Dropcollider = first->GetChild(1)->GetComponent<engine::SphereCollider>();

    const float attack = SizeOf(0).attack;
    GameObject* ring = GameObject::Create("Ring", root->transform());
    // Just clear of the floor: on it, the see-through fill fought the floor for depth in streaks.
    ring->transform()->SetLocalPosition({0, 0.01f, 0});
    ring->transform()->SetLocalScale({attack, attack, attack});
    engine::RangeRing* disc = GroundRing(*ring, kCircleRadius);
    disc->fill = true;
    disc->fillColor = Color{color.r, color.g, color.b, 0.15f};
    disc->outlineWidth = 0.f;
    castle->visualSprite = ring->transform();
    castle->visualSpriteShape = Outline("Outline", root->transform(), kCircleRadius, color, attack);
    castle->visualSpriteShape2 =
        Outline("Outline2", root->transform(), kCircleRadius * 0.94f, color, attack);

    game::HealthBarBehaviour* bar =
        HealthBarPrefab::MakeBar("LevelBar", root->transform(), LevelGradient());
    bar->transform()->SetPosition(first->GetChild(2)->position());
    castle->StackBar = bar;
    castle->lvl = HealthBarPrefab::Badge(*bar, "Level", "1", "Badge");

    GameObject* popUp =
        PrefabParts::Part("RebuildPopUp", root->transform(), PrimitiveType::Sphere, {0, 3.f, 0},
                          {0.8f, 0.8f, 0.8f}, PrefabParts::Paint("RebuildPopUp", Color::white))
            ->gameObject();
    popUp->SetActive(false);
    castle->RebuildPopUp = popUp;
    root->SetActive(true);
    return castle;
}

}  // namespace scenes

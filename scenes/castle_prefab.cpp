/*
 * Builds a complete castle: one model per level, with only the first active, and the parts that
 * all levels share, namely the ground disc, two outlines, the level bar with its labels and the
 * rebuild marker. A single size formula drives the keep, the circles, the towers and the bar
 * anchor, so they grow together. The root sleeps until every pointer in the castle component is
 * set. The code finds the models and their circles again by child index, so the order of creation
 * matters.
 */
#include "scenes/castle_prefab.h"

#include <array>
#include <memory>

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

// Half a unit, so that an object's scale is directly the diameter of its circle.
constexpr float kCircleRadius = 0.5f;
const Color kStone{0.72f, 0.7f, 0.66f, 1.f};
const Color kGold{1.f, 0.82f, 0.2f, 1.f};
// "LV" and the level number side by side above the level bar (canvas units).
constexpr float kLabelGap = 30.f;
constexpr float kLabelWidth = 60.f;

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

// Takes the zero-based index, not the level number. Index 0 gives a keep 2 wide and 1 tall with an
// attack circle of 8; index 5 gives 3.75, 4.75 and 15.5.
ModelSize SizeOf(int index) {
    const float i = static_cast<float>(index);
    return {2.f + 0.35f * i, 1.f + 0.75f * i, 8.f + 1.5f * i};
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

/// Towers at the keep's corners (none at level 1, up to four), a spire at level 6.
void AddTowers(Transform* model, int index, const ModelSize& size,
               const std::shared_ptr<Material>& stone, const std::shared_ptr<Material>& tint) {
    // The corners are listed with opposite ones next to each other, so the two towers of index 2
    // stand on a diagonal rather than on one side.
    const float half = size.width / 2.f;
    const Vector3 corners[] = {
        {half, 0, half}, {-half, 0, -half}, {-half, 0, half}, {half, 0, -half}};
    const float tower = size.height + 0.6f;
    // Index 0 gives no towers, index 1 one, and from index 4 on the cap holds at the four corners.
    for (int t = 0; t < std::min(index, 4); ++t) {
        const Vector3 base = corners[t];
        // A cylinder primitive is 2 units tall at scale 1, so half the tower height is the right y
        // scale, and also the right centre for a tower standing on the ground. At index 1 the keep
        // is 1.75 tall and the tower 2.35.
        PrefabParts::Part("Tower", model, PrimitiveType::Cylinder,
                          base + Vector3{0, tower / 2.f, 0}, {0.8f, tower / 2.f, 0.8f}, stone);
        PrefabParts::Part("Roof", model, PrimitiveType::Cube, base + Vector3{0, tower + 0.2f, 0},
                          {1.f, 0.4f, 1.f}, tint);
    }
    // Centred 1.2 above the keep with a y scale of 1.2, the spire starts at the keep's top and
    // rises 2.4 units.
    if (index == game::Castle::kLevels - 1)
        PrefabParts::Part("Spire", model, PrimitiveType::Cylinder, {0, size.height + 1.2f, 0},
                          {0.7f, 1.2f, 0.7f}, tint);
}

GameObject* MakeModel(game::Castle& castle, Transform* root, int index, const Color& color) {
    const ModelSize size = SizeOf(index);
    GameObject* model = GameObject::Create("Level" + std::to_string(index + 1), root);
    model->layer = engine::LayerMask::NameToLayer("Castle");
    // This circle, the drop circle and the bar anchor must stay the first three children, in this
    // order: Build fetches them as children 0, 1 and 2.
    Circle("AttackCircle", model->transform(), size.attack);
    // Reaches 2.2 units past each side of the keep. At index 0 that is a diameter of 6.4, inside
    // the attack circle of 8.
    Circle("DropCircle", model->transform(), size.width + 4.4f);
    GameObject::Create("BarAnchor", model->transform())
        ->transform()
        ->SetLocalPosition({0, size.height + 1.8f, 0});
    // Has the same size and centre as the Keep cube; the towers on the corners reach beyond it.
    auto* box = model->AddComponent<engine::BoxCollider>();
    box->SetSize({size.width, size.height, size.width});
    box->SetCenter({0, size.height / 2.f, 0});
    model->AddComponent<engine::Animator>()->controller = ModelController();

    const auto stone = PrefabParts::Paint("CastleStone", kStone);
    const auto tint = PrefabParts::Paint("CastleTint", color);
    PrefabParts::Part("Keep", model->transform(), PrimitiveType::Cube, {0, size.height / 2.f, 0},
                      {size.width, size.height, size.width}, stone);
    engine::MeshRenderer* banner = PrefabParts::Part(
        "Banner", model->transform(), PrimitiveType::Cube, {0, size.height + 0.15f, 0},
        {size.width * 0.7f, 0.3f, size.width * 0.7f}, tint);
    // Material 1 is the owner's colour; the banner shows it.
    banner->SetSharedMaterials({tint, tint});
    // Models are made in level order, so the banners are appended in that order too.
    castle.castleMeshes.emplace_back(banner);
    AddTowers(model->transform(), index, size, stone, tint);
    ArcherPrefab::Man(castle, model->transform(), index, size.width, size.height);
    model->SetActive(index == 0);
    return model;
}

game::CircleShape* Outline(const std::string& name, Transform* root, float radius,
                           const Color& color, float diameter) {
    GameObject* object = GameObject::Create(name, root);
    object->transform()->SetLocalPosition({0, 0.05f, 0});
    auto* ring = object->AddComponent<engine::RangeRing>();
    ring->Circle(radius, 24);
    auto* shape = object->AddComponent<game::CircleShape>();
    shape->spriteShapeRenderer = ring;
    shape->Color = color;
    // Needs both the ring and the colour, so it comes after the two assignments.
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
    // The models are created before anything else under the root, which is what makes child 0 the
    // level 1 model. Adding another child ahead of the loop would break the lookups below.
    Transform* first = root->transform()->GetChild(0);
    castle->ActiveCollider = first->GetChild(0)->GetComponent<engine::SphereCollider>();
    castle->Dropcollider = first->GetChild(1)->GetComponent<engine::SphereCollider>();

    const float attack = SizeOf(0).attack;
    GameObject* ring = GameObject::Create("Ring", root->transform());
    // Starts at the level 1 attack diameter of 8, matching the collider chosen as active above.
    ring->transform()->SetLocalScale({attack, attack, attack});
    auto* disc = ring->AddComponent<engine::RangeRing>();
    disc->Circle(kCircleRadius, 24);
    disc->fill = true;
    disc->fillColor = Color{color.r, color.g, color.b, 0.15f};
    // The disc is only the faint fill; the edge is drawn by the two outlines below.
    disc->outlineWidth = 0.f;
    castle->visualSprite = ring->transform();
    // At diameter 8 the outer line has a radius of 4 and the inner one, at 0.94 of it, 3.76, which
    // gives a double border.
    castle->visualSpriteShape = Outline("Outline", root->transform(), kCircleRadius, color, attack);
    castle->visualSpriteShape2 =
        Outline("Outline2", root->transform(), kCircleRadius * 0.94f, color, attack);

    game::HealthBarBehaviour* bar =
        HealthBarPrefab::MakeBar("LevelBar", root->transform(), LevelGradient());
    // The bar belongs to the root and only borrows the anchor's world position, so it stays
    // visible when the level 1 model is switched off.
    bar->transform()->SetPosition(first->GetChild(2)->position());
    castle->StackBar = bar;
    // The labels are centred at -30 and 30 and are 60 wide, so they touch at 0 without
    // overlapping. Only the number is kept in the castle, as the caption is fixed text.
    HealthBarPrefab::TopLabel(*bar, "Caption", "LV", -kLabelGap, kLabelWidth, Color::white);
    castle->lvl = HealthBarPrefab::TopLabel(*bar, "Level", "1", kLabelGap, kLabelWidth, kGold);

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

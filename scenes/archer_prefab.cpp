/*
 * Assembles the archers that stand on a castle's level model, and the template their arrows are
 * made from. Man asks CountFor how many archers a level has and calls MakeArcher for each spot;
 * MakeArcher builds the figure, headgear, quiver and animator, gets a bow from MakeBow and ties
 * archer, bow and castle together. The animation swings name their targets "Bow" and "Figure", so
 * those object names and their rest positions must agree between ArcherController and the
 * functions that build the objects.
 */
#include "scenes/archer_prefab.h"

#include <array>
#include <memory>

#include "arena/actors/projectile.h"
#include "arena/castles/archer.h"
#include "arena/castles/bow_weapon.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/trail_renderer.h"
#include "scenes/fighter_figure.h"
#include "scenes/prefab_parts.h"
#include "scenes/sound_library.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

// Where fighters do not throw, archers are what fells an enemy: a castle is worth raising from
// its first level on.
constexpr std::array kArchersPerLevel{2, 3, 4, 4, 4, 4};
const Color kWood{0.45f, 0.3f, 0.16f, 1.f};
const Color kSteel{0.75f, 0.77f, 0.8f, 1.f};
constexpr float kShootSeconds = 0.5f;
// Matches where MakeArcher leaves "Figure", which gets a scale but no position of its own; the
// dance swings away from this point.
const Vector3 kFigureRest{0.f, 0.f, 0.f};
// The fighters' toy figure, scaled down; sizes below are the figure's own (a fighter's).
constexpr float kFigureScale = 0.6f;
constexpr float kCapLift = 0.12f;  // over the head's top
// No component may be zero, since MakeArcher divides by each of them to size and place the hat
// holder.
const Vector3 kCapScale{0.5f, 0.34f, 0.5f};

// The controller is built on the first call and kept in a static, so every archer's animator
// shares the same const object and a change here reaches all of them.
std::shared_ptr<const engine::AnimatorController> ArcherController() {
    static const auto controller = [] {
        engine::AnimatorControllerDef def;
        def.name = "Archer";
        def.parameters = {{"Fire", engine::AnimatorParameterType::Bool},
                          {"dance", engine::AnimatorParameterType::Bool}};
        engine::AnimatorLayerDef layer;
        layer.defaultState = "Idle";
        engine::AnimatorStateDef shoot = engine::MakeState("Shoot", kShootSeconds, true);
        shoot.events = {{0.1f, "DrawArrowFake", std::monostate{}},
                        {0.6f, "ArrowAnimEvent", std::monostate{}},
                        {0.8f, "PlaceBackArrow", std::monostate{}}};
        // The first vector repeats the local position MakeBow gives the bow. Change both together,
        // or the bow will jump when the shooting clip starts to move it.
        shoot.behaviours.push_back(
            PrefabParts::Swing("Bow", {0.f, 0.55f, 0.3f}, {0.f, 0.f, -0.15f}, 1.f));
        engine::AnimatorStateDef dance = engine::MakeState("Dance", 0.5f, true);
        dance.behaviours.push_back(
            PrefabParts::Swing("Figure", kFigureRest, {0.f, 0.35f, 0.f}, 1.f));
        layer.states = {engine::MakeState("Idle", 1.f, true), shoot, dance};
        engine::AnimatorTransitionDef draw = engine::MakeTransition("Idle", "Shoot");
        draw.conditions.push_back({"Fire", engine::AnimatorConditionMode::If, 0.f});
        // Shoot loops and this transition sets no exit time, so clearing "Fire" is what brings the
        // archer back to Idle.
        engine::AnimatorTransitionDef rest = engine::MakeTransition("Shoot", "Idle");
        rest.conditions.push_back({"Fire", engine::AnimatorConditionMode::IfNot, 0.f});
        engine::AnimatorTransitionDef party;
        party.fromAnyState = true;
        party.to = "Dance";
        // "dance" is a bool that stays set, so without this the any-state transition could keep
        // re-entering Dance and restarting its clip.
        party.canTransitionToSelf = false;
        party.conditions.push_back({"dance", engine::AnimatorConditionMode::If, 0.f});
        layer.transitions = {draw, rest, party};
        def.layers.push_back(layer);
        return engine::AnimatorController::Build(def);
    }();
    return controller;
}

// Returns the weapon with its own parts filled in but without its archer and castle, which the
// caller has to set.
game::BowWeapon* MakeBow(Transform* archer) {
    GameObject* bow = GameObject::Create("Bow", archer);
    bow->transform()->SetLocalPosition({0.f, 0.55f, 0.3f});
    auto wood = PrefabParts::Paint("Bow", kWood);
    // One pass per limb, with offset and tilt mirrored by the sign: the lower limb sits at y -0.2
    // turned by -20 degrees, the upper at 0.2 turned by 20.
    for (const float side : {-1.f, 1.f}) {
        engine::MeshRenderer* limb =
            PrefabParts::Part("Limb", bow->transform(), PrimitiveType::Cube,
                              {0.f, 0.2f * side, -0.04f}, {0.05f, 0.38f, 0.05f}, wood);
        limb->transform()->SetLocalEulerAngles({20.f * side, 0.f, 0.f});
    }
    PrefabParts::Part("String", bow->transform(), PrimitiveType::Cube, {0.f, 0.f, -0.1f},
                      {0.015f, 0.72f, 0.015f}, PrefabParts::Paint("String", Color::white));
    GameObject* fake = PrefabParts::Part("ArrowFake", bow->transform(), PrimitiveType::Cube,
                                         {0.f, 0.f, 0.12f}, {0.03f, 0.03f, 0.5f}, wood)
                           ->gameObject();
    fake->SetActive(false);
    GameObject* ammo = GameObject::Create("Ammo", bow->transform());
    // Close to the point of the dummy arrow, which is centred at 0.12 and 0.5 long and so ends at
    // 0.37.
    ammo->transform()->SetLocalPosition({0.f, 0.f, 0.35f});
    auto* weapon = bow->AddComponent<game::BowWeapon>();
    weapon->ArrowFakeDraw = fake;
    weapon->Ammo = ammo;
    return weapon;
}

// The figure hangs on a child of its own so that its scale and the dance's movement leave the root
// and the bow alone. Cap and quiver are attached to the figure's parts and therefore shrink and
// move with it.
void MakeArcher(game::Castle& castle, Transform* model, const Vector3& at) {
    GameObject* root = GameObject::Create("Archer", model);
    root->transform()->SetLocalPosition(at);
    GameObject* figure = GameObject::Create("Figure", root->transform());
    figure->transform()->SetLocalScale(Vector3::one * kFigureScale);
    auto* archer = root->AddComponent<game::Archer>();
    // The owner's colour comes with dressing, which adds the costume skin as material 1; the
    // limbs follow the torso.
    FighterFigure* toy = FighterFigure::Build(
        figure->transform(), PrefabParts::Paint("ArcherBody", Color::white), false);
    archer->skin = toy->torso();
    engine::MeshRenderer* cap =
        PrefabParts::Part("Cap", toy->headTop(), PrimitiveType::Cone, {0.f, kCapLift, 0.f},
                          kCapScale, PrefabParts::Paint("ArcherCap", Color::white));
    // Hats are made for a fighter's head: the holder sits on the head's top, undoing the cap's
    // own squash.
    GameObject* holder = GameObject::Create("Hatrig", cap->transform());
    // Local units here are scaled by the cap: -0.12 / 0.34 is about -0.353, which the cap's y
    // scale of 0.34 turns back into -0.12, cancelling the lift.
    holder->transform()->SetLocalPosition({0.f, -kCapLift / kCapScale.y, 0.f});
    // The inverse of the cap's scale, about 2, 2.94 and 2, so a hat under the holder sees a net
    // scale of 1 relative to the head.
    holder->transform()->SetLocalScale({1.f / kCapScale.x, 1.f / kCapScale.y, 1.f / kCapScale.z});
    archer->Hatrig = holder->transform();
    archer->quivierMesh =
        PrefabParts::Part("Quiver", toy->upperBody(), PrimitiveType::Cylinder, {0.f, 0.45f, -0.38f},
                          {0.2f, 0.36f, 0.2f}, PrefabParts::Paint("Quiver", kWood));
    archer->animator = root->AddComponent<engine::Animator>();
    archer->animator->controller = ArcherController();
    game::BowWeapon* bow = MakeBow(root->transform());
    // The links run both ways: the bow knows its archer and castle, and the archer knows its bow.
    bow->archer = archer;
    bow->castle = &castle;
    archer->weapon = bow;
}

GameObject* MakeArrow(Transform* parent) {
    GameObject* object = GameObject::Create("Arrow", parent);
    object->tag = "Arrow";
    object->layer = engine::LayerMask::NameToLayer("Thrown");
    PrefabParts::Part("Shaft", object->transform(), PrimitiveType::Cube, Vector3::zero,
                      {0.07f, 0.07f, 0.9f},
                      PrefabParts::Paint("Arrow", {0.35f, 0.25f, 0.15f, 1.f}));
    // The quarter turn lays the pyramid's upright axis along +z, the direction of the shaft.
    // Centred at 0.5, the tip overlaps the shaft's end at 0.45, so no gap shows.
    PrefabParts::Part("Tip", object->transform(), PrimitiveType::Pyramid, {0.f, 0.f, 0.5f},
                      {0.14f, 0.14f, 0.2f}, PrefabParts::Paint("ArrowTip", kSteel))
        ->transform()
        ->SetLocalEulerAngles({90.f, 0.f, 0.f});
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    // Wider than the 0.07 shaft, so an arrow passing slightly beside a target still touches it.
    box->SetSize({0.25f, 0.25f, 1.f});
    // A moving trigger needs a body for its contacts.
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* trail = object->AddComponent<engine::TrailRenderer>();
    trail->startWidth = 0.1f;
    trail->endWidth = 0.f;
    trail->SetSharedMaterial(PrefabParts::Paint("ArrowTrail", {1.f, 1.f, 0.9f, 0.6f}));
    auto* projectile = object->AddComponent<game::Projectile>();
    projectile->collider = box;
    projectile->trail = trail;
    projectile->initialtrailTime = 0.15f;
    SoundLibrary::AddSource(*object);
    projectile->shotSFX = engine::Resources::Load<engine::AudioClip>("Audio/ArrowShot");
    return object;
}

}  // namespace

int ArcherPrefab::CountFor(int index) {
    // Valid indices are 0 to 5. at() checks the range, and a negative index becomes a huge size_t
    // in the cast, so either kind of bad index throws std::out_of_range.
    return kArchersPerLevel.at(static_cast<std::size_t>(index));
}

void ArcherPrefab::Man(game::Castle& castle, Transform* model, int index, float width,
                       float height) {
    // Keeps archers 0.35 in from the keep's edge: a width of 3 gives 1.15. The width must exceed
    // 0.7, or the value turns negative and the spots swap sides.
    const float half = width / 2.f - 0.35f;
    // Filled in order: front centre, the two back corners, then back centre. Level index 0 has two
    // archers, so it uses the front and the corner at negative x.
    const std::array<Vector3, 4> spots{
        {{0.f, 0.f, half}, {-half, 0.f, -half}, {half, 0.f, -half}, {0.f, 0.f, -half}}};
    // The spots are indexed without a range check, so no entry of kArchersPerLevel may exceed the
    // four listed here.
    for (int i = 0; i < CountFor(index); ++i)
        MakeArcher(castle, model,
                   spots[static_cast<std::size_t>(i)] + Vector3{0, height + 0.3f, 0});
}

const engine::Prefab& ArcherPrefab::Arrow() {
    // The static gives every caller the same object; a prefab made afresh per call would be a
    // different pool key each time.
    static const engine::Prefab arrow{"Arrow", MakeArrow};
    return arrow;
}

}  // namespace scenes

/*
 * Builds the pick-ups out of coloured primitives and supplies them to the catalogue and the
 * spawner. `Build` picks the shape for a kind: touch pick-ups go through `TouchPickUp`, the
 * question kind through `QuestionPad`, and both start from `Root`, which carries the trigger and
 * the `Collectable`. `Template` keeps one prefab per kind whose callback runs `Build` with the
 * parent it is given, and `BuildCatalogue` stores pointers to those prefabs. `MakePickUp` calls
 * `Build` directly, so it gives the same object without the catalogue. `FillSpawner` passes on
 * just kinds and timings, no templates.
 */
#include "scenes/power_up_prefabs.h"

#include <array>
#include <memory>
#include <string>

#include "arena/decor/euler_spin.h"
#include "arena/pickups/collectable.h"
#include "arena/pickups/collectable_manager.h"
#include "arena/pickups/collectable_manager_new.h"
#include "arena/pickups/question_pick_up.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using game::Collectabletype;

// Trigger radii in the root's own space. The look scale sits on a child, so making the shapes
// bigger does not widen the reach of the trigger.
constexpr float kTouchRadius = 0.9f;
constexpr float kPadRadius = 1.4f;
constexpr float kLookScale = 1.8f;
// Spawned 1 m above the ground: the pad's parts sit back down on it.
constexpr float kGroundBelow = -1.f;

// One primitive of a shape, with its pose relative to the object it hangs from. The tables below
// fill it by position, so reordering the fields would silently swap position, scale and angles,
// which share a type.
struct Part {
    PrimitiveType shape;
    Vector3 position;
    Vector3 scale;
    Vector3 euler;
    Color color;
};

// Creates a drawn child without a collider, so touches depend on the root's trigger alone. The
// renderer is returned because the pad still has to attach more to some of its parts.
engine::MeshRenderer* AddPart(Transform* parent, const std::string& name, const Part& part) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(part.position);
    object->transform()->SetLocalScale(part.scale);
    object->transform()->SetLocalEulerAngles(part.euler);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->primitive = part.shape;
    // A fresh material per part, so recolouring one at run time, such as the push button, leaves
    // the others as they are.
    auto material = std::make_shared<engine::Material>("Standard", name);
    material->SetColor(part.color);
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

/// The shared root of every pick-up: its trigger on the layer "PowerUp" and its `Collectable`.
GameObject* Root(Transform* parent, Collectabletype type, float radius) {
    GameObject* root =
        GameObject::Create("PowerUp" + std::string(game::Collectable::Name(type)), parent);
    // The layer is looked up by name, so "PowerUp" has to match the project's layer table.
    root->layer = engine::LayerMask::NameToLayer("PowerUp");
    auto* trigger = root->AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(radius);
    // The type is set right after the component is added; code that needs it must not run inside
    // the component's own wake-up on an active object.
    root->AddComponent<game::Collectable>()->Ctype = type;
    return root;
}

/// A touch pick-up: its parts turn slowly on a spinning child.
GameObject* TouchPickUp(Transform* parent, Collectabletype type,
                        std::initializer_list<Part> parts) {
    GameObject* root = Root(parent, type, kTouchRadius);
    GameObject* spin = GameObject::Create("Spin", root->transform());
    // Large enough to read from the arena camera high above.
    spin->transform()->SetLocalScale(Vector3::one * kLookScale);
    // The turn is on the child, so the root and its trigger keep their orientation.
    spin->AddComponent<game::RotateY>();
    int i = 0;
    // Parts are named by their place in the list: the two bars of the health cross become "Part0"
    // and "Part1".
    for (const Part& part : parts) AddPart(spin->transform(), "Part" + std::to_string(i++), part);
    return root;
}

// Scales the pad's green disc with the capture progress.
class PadFillView final : public engine::MonoBehaviour {
public:
    engine::Ref<game::QuestionPickUp> pad;
    // Runs after the frame's `Update` calls, so progress changed there shows in the same frame.
    // The width follows the fill linearly: 0.5 gives 1.1 and 1 gives 2.2, which stays inside the
    // 2.6 wide base, while the height is fixed.
    void LateUpdate() override {
        if (!pad) return;
        const float fill = pad->FillAmount();
        transform()->SetLocalScale({2.2f * fill, 0.06f, 2.2f * fill});
    }
};

// Unlike the touch kinds, the pad's root does not spin: the discs and button rest on the ground
// and just the marker above turns. The `QuestionPickUp` on the root is handed its collectable,
// button and fill image here, so a renamed child breaks nothing but a dropped assignment would.
GameObject* QuestionPad(Transform* parent) {
    GameObject* root = Root(parent, Collectabletype::Question, kPadRadius);
    auto* pad = root->AddComponent<game::QuestionPickUp>();
    pad->collectable = root->GetComponent<game::Collectable>();
    GameObject* base = GameObject::Create("Pad", root->transform());
    // The base sits at -1 + 0.05 = -0.95 below the root, which puts it just above the ground when
    // the root is spawned 1 m up. The discs and the button are placed relative to it.
    base->transform()->SetLocalPosition({0.f, kGroundBelow + 0.05f, 0.f});
    AddPart(base->transform(), "PadBase",
            {PrimitiveType::Cylinder, {}, {2.6f, 0.05f, 2.6f}, {}, {0.25f, 0.27f, 0.35f, 1.f}});
    // Starts with zero width, matching no progress, so no green shows before the first
    // `LateUpdate` sizes it. It lies 0.03 above the base to stay visible on top of it.
    engine::MeshRenderer* fill = AddPart(base->transform(), "PadFill",
                                         {PrimitiveType::Cylinder,
                                          {0.f, 0.03f, 0.f},
                                          {0.f, 0.06f, 0.f},
                                          {},
                                          {0.2f, 0.85f, 0.3f, 1.f}});
    fill->gameObject()->AddComponent<PadFillView>()->pad = pad;
    // Starts at the raised pose that `QuestionPickUp` itself defines, so the built pose and the
    // component's constant cannot drift apart.
    engine::MeshRenderer* button = AddPart(base->transform(), "PushButton",
                                           {PrimitiveType::Cylinder,
                                            game::QuestionPickUp::kRaised,
                                            {0.9f, 0.12f, 0.9f},
                                            {},
                                            Color::white});
    pad->renderer = button;
    pad->ButtonTransform = button->transform();
    GameObject* fillImage = GameObject::Create<engine::RectTransform>("Fill", root->transform());
    auto* image = fillImage->AddComponent<engine::Image>();
    image->type = engine::Image::Type::Filled;
    pad->Fill = image;
    GameObject* marker = GameObject::Create("Marker", root->transform());
    // 1.4 above the root is 2.4 above the ground. The cone is turned 180 degrees about X to point
    // down at the pad, with the dot over it.
    marker->transform()->SetLocalPosition({0.f, 1.4f, 0.f});
    marker->transform()->SetLocalScale(Vector3::one * kLookScale);
    marker->AddComponent<game::RotateY>();
    AddPart(
        marker->transform(), "MarkerCone",
        {PrimitiveType::Cone, {}, {0.6f, 0.7f, 0.6f}, {180.f, 0.f, 0.f}, {1.f, 0.85f, 0.1f, 1.f}});
    AddPart(marker->transform(), "MarkerDot",
            {PrimitiveType::Sphere,
             {0.f, 0.7f, 0.f},
             Vector3::one * 0.35f,
             {},
             {1.f, 0.85f, 0.1f, 1.f}});
    return root;
}

const Color kRed{0.9f, 0.15f, 0.15f, 1.f};
const Color kGreen{0.25f, 0.8f, 0.3f, 1.f};
const Color kOrange{0.95f, 0.55f, 0.15f, 1.f};

// Returns a new object for any value: a kind without a shape of its own, including
// `NumberOfTypes`, leaves the switch and becomes a question pad. A new touch kind therefore needs
// a case here, or it will appear as a pad.
GameObject* Build(Transform* parent, Collectabletype type) {
    switch (type) {
        case Collectabletype::Health:
            return TouchPickUp(parent, type,
                               {{PrimitiveType::Cube, {}, {0.9f, 0.3f, 0.3f}, {}, kRed},
                                {PrimitiveType::Cube, {}, {0.3f, 0.9f, 0.3f}, {}, kRed}});
        case Collectabletype::SpeedUp:
            return TouchPickUp(parent, type,
                               {{PrimitiveType::Cone,
                                 {0.f, 0.f, 0.2f},
                                 {0.6f, 0.6f, 0.6f},
                                 {90.f, 0.f, 0.f},
                                 {1.f, 0.9f, 0.1f, 1.f}},
                                {PrimitiveType::Cube,
                                 {0.f, 0.f, -0.3f},
                                 {0.25f, 0.25f, 0.5f},
                                 {},
                                 {1.f, 0.9f, 0.1f, 1.f}}});
        // A thin cylinder turned 90 degrees about X stands on its edge, so the spin shows its face
        // and then its rim.
        case Collectabletype::Shield:
            return TouchPickUp(parent, type,
                               {{PrimitiveType::Cylinder,
                                 {},
                                 {0.9f, 0.08f, 0.9f},
                                 {90.f, 0.f, 0.f},
                                 {0.2f, 0.45f, 1.f, 1.f}}});
        case Collectabletype::Adder:
            return TouchPickUp(
                parent, type,
                {{PrimitiveType::Cube, {}, {0.8f, 0.3f, 0.5f}, {}, kOrange},
                 {PrimitiveType::Cube, {0.f, 0.45f, 0.f}, {0.12f, 0.5f, 0.12f}, {}, Color::white},
                 {PrimitiveType::Cube, {0.f, 0.45f, 0.f}, {0.5f, 0.12f, 0.12f}, {}, Color::white}});
        // Two upright capsules 0.5 apart, joined by a bar below, form a horseshoe that opens
        // upwards.
        case Collectabletype::Magnet:
            return TouchPickUp(parent, type,
                               {{PrimitiveType::Capsule,
                                 {-0.25f, 0.f, 0.f},
                                 {0.25f, 0.4f, 0.25f},
                                 {},
                                 {0.6f, 0.2f, 0.85f, 1.f}},
                                {PrimitiveType::Capsule,
                                 {0.25f, 0.f, 0.f},
                                 {0.25f, 0.4f, 0.25f},
                                 {},
                                 {0.6f, 0.2f, 0.85f, 1.f}},
                                {PrimitiveType::Cube,
                                 {0.f, -0.35f, 0.f},
                                 {0.75f, 0.2f, 0.25f},
                                 {},
                                 {0.6f, 0.2f, 0.85f, 1.f}}});
        case Collectabletype::Double:
            return TouchPickUp(
                parent, type,
                {{PrimitiveType::Pyramid, {-0.25f, 0.f, 0.f}, {0.45f, 0.6f, 0.45f}, {}, kGreen},
                 {PrimitiveType::Pyramid, {0.25f, 0.f, 0.f}, {0.45f, 0.6f, 0.45f}, {}, kGreen}});
        case Collectabletype::Cloud:
            return TouchPickUp(
                parent, type,
                {{PrimitiveType::Sphere, {}, Vector3::one * 0.6f, {}, {0.75f, 0.78f, 0.85f, 1.f}},
                 {PrimitiveType::Sphere,
                  {-0.35f, -0.1f, 0.f},
                  Vector3::one * 0.45f,
                  {},
                  {0.75f, 0.78f, 0.85f, 1.f}},
                 {PrimitiveType::Sphere,
                  {0.35f, -0.1f, 0.f},
                  Vector3::one * 0.45f,
                  {},
                  {0.75f, 0.78f, 0.85f, 1.f}},
                 {PrimitiveType::Wedge,
                  {0.f, -0.45f, 0.f},
                  {0.15f, 0.4f, 0.1f},
                  {0.f, 0.f, 20.f},
                  {1.f, 0.95f, 0.2f, 1.f}}});
        case Collectabletype::Meteor:
            return TouchPickUp(parent, type,
                               {{PrimitiveType::RoundedCube,
                                 {},
                                 Vector3::one * 0.55f,
                                 {30.f, 20.f, 10.f},
                                 {0.55f, 0.12f, 0.08f, 1.f}},
                                {PrimitiveType::Cone,
                                 {0.f, 0.45f, 0.f},
                                 {0.45f, 0.5f, 0.45f},
                                 {},
                                 {1.f, 0.45f, 0.05f, 1.f}}});
        case Collectabletype::Snail:
            return TouchPickUp(parent, type,
                               {{PrimitiveType::Sphere,
                                 {0.f, 0.1f, 0.f},
                                 Vector3::one * 0.55f,
                                 {},
                                 {0.55f, 0.35f, 0.15f, 1.f}},
                                {PrimitiveType::Capsule,
                                 {0.f, -0.2f, 0.1f},
                                 {0.25f, 0.35f, 0.25f},
                                 {90.f, 0.f, 0.f},
                                 {0.65f, 0.8f, 0.35f, 1.f}}});
        case Collectabletype::Question:
        case Collectabletype::NumberOfTypes:
            break;
    }
    return QuestionPad(parent);
}

// `type` must be a real kind, since `NumberOfTypes` would index past the end of the array. The
// table is built once, on the first call, and lives until the program ends, so the catalogue may
// keep the addresses of its entries.
const engine::Prefab& Template(Collectabletype type) {
    static const auto prefabs = [] {
        std::array<engine::Prefab, static_cast<int>(Collectabletype::NumberOfTypes)> all;
        for (int i = 0; i < static_cast<int>(all.size()); ++i) {
            // This `type` hides the parameter on purpose of the loop: the table is shared by all
            // calls and must not depend on the first one. The lambda copies it, as it runs long
            // after the loop.
            const auto type = static_cast<Collectabletype>(i);
            all[i] = engine::Prefab{"PowerUp" + std::string(game::Collectable::Name(type)),
                                    [type](Transform* parent) { return Build(parent, type); }};
        }
        return all;
    }();
    return prefabs[static_cast<std::size_t>(type)];
}

}  // namespace

void PowerUpPrefabs::BuildCatalogue(Transform* parent) {
    GameObject* object = GameObject::Create("CollectableManager", parent);
    // Switched off while it is filled, so that the component wakes with its ten templates already
    // in place.
    object->SetActive(false);
    auto* catalogue = object->AddComponent<game::CollectableManager>();
    catalogue->Health = &Template(Collectabletype::Health);
    catalogue->SpeedUp = &Template(Collectabletype::SpeedUp);
    catalogue->Shield = &Template(Collectabletype::Shield);
    catalogue->Adder = &Template(Collectabletype::Adder);
    catalogue->Magnet = &Template(Collectabletype::Magnet);
    catalogue->Double = &Template(Collectabletype::Double);
    catalogue->Cloud = &Template(Collectabletype::Cloud);
    catalogue->Meteor = &Template(Collectabletype::Meteor);
    catalogue->Snail = &Template(Collectabletype::Snail);
    catalogue->Question = &Template(Collectabletype::Question);
    object->SetActive(true);
}

GameObject* PowerUpPrefabs::MakePickUp(Transform* parent, Collectabletype type) {
    return Build(parent, type);
}

// Appends without clearing, so a second call on the same spawner would list each kind twice. Both
// lists get equal containers that differ from kind to kind by type alone; the loop relies on the
// kinds being numbered from 0 without gaps.
void PowerUpPrefabs::FillSpawner(game::CollectableManagerNew& spawner) {
    spawner.SpawnTime = kSpawnTime;
    spawner.SpawnTimeUpdateAB = kSpawnTimeUpdate;
    for (int i = 0; i < static_cast<int>(Collectabletype::NumberOfTypes); ++i) {
        const game::CollectableManagerNew::CollectableContainer container{
            static_cast<Collectabletype>(i), 1, kDespawnSeconds, {}};
        spawner.containers.push_back(container);
        spawner.UpdateABContainers.push_back(container);
    }
}

}  // namespace scenes

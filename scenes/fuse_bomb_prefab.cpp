/*
 * Assembles a fuse bomb from primitive shapes and hands the pieces to its game::FuseBomb component
 * through that component's fields. The shell, ring and core hang under one object and move with
 * it. The core and the blast trigger start switched off, so a new bomb shows its shell and ring
 * and detects nothing.
 */
#include "scenes/fuse_bomb_prefab.h"

#include <memory>

#include "arena/decor/fuse_bomb.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::PrimitiveType;

// Used for both the bomb's radius and its trigger's, so the two agree.
constexpr float kBlastRadius = 6.f;
constexpr float kBlastForce = 900.f;

// Makes a new material at each call, so recolouring one piece of one bomb leaves other pieces and
// bombs as they are.
std::shared_ptr<engine::Material> Flat(const char* name, const engine::Color& color) {
    auto material = std::make_shared<engine::Material>("Standard", name);
    material->SetColor(color);
    return material;
}

MeshRenderer* Shape(const char* name, engine::Transform* parent, PrimitiveType shape,
                    const engine::Vector3& localPosition, const engine::Vector3& scale,
                    const engine::Color& color) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(localPosition);
    object->transform()->SetLocalScale(scale);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->primitive = shape;
    renderer->SetSharedMaterial(Flat(name, color));
    return renderer;
}

}  // namespace

void MakeFuseBomb(engine::Transform* parent, const engine::Vector3& position) {
    GameObject* object = GameObject::Create("FuseBomb", parent);
    // `position` is in world space, unlike the pieces' offsets below, which are local to the bomb.
    object->transform()->SetPosition(position);
    auto* bomb = object->AddComponent<game::FuseBomb>();
    bomb->radius = kBlastRadius;
    bomb->powerForce = kBlastForce;
    MeshRenderer* shell = Shape("Shell", object->transform(), PrimitiveType::Sphere, {0, 0.5f, 0},
                                {1, 1, 1}, {0.12f, 0.12f, 0.14f});
    // Slot 0 keeps the shell's own colour; the added glow slot starts black.
    shell->SetSharedMaterials({shell->sharedMaterials()[0], Flat("Glow", engine::Color::black)});
    bomb->MeshRenderer = shell;
    // The bomb points the ring's forward axis up: the flat disc lies across that axis.
    GameObject* ring = GameObject::Create("Ring", object->transform());
    ring->transform()->SetLocalPosition({0, 0.02f, 0});
    // A cylinder's axis is its local y, and 90 degrees about x lays it along the ring's z. The
    // turn sits on the disc because the bomb sets the ring's own rotation.
    Shape("Disc", ring->transform(), PrimitiveType::Cylinder, engine::Vector3::zero,
          {1.8f, 0.02f, 1.8f}, {0.9f, 0.3f, 0.1f})
        ->transform()
        ->SetLocalRotation(engine::Quaternion::Euler(90.f, 0.f, 0.f));
    bomb->ring = ring;
    GameObject* core = Shape("Domb", object->transform(), PrimitiveType::Sphere, {0, 1.1f, 0},
                             {0.4f, 0.4f, 0.4f}, {1.f, 0.15f, 0.05f})
                           ->gameObject();
    core->SetActive(false);
    bomb->domb = core;
    auto* trigger = object->AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    // Set in the collider's local units, so scaling the bomb object would part it from the plain
    // number in `radius`.
    trigger->SetRadius(kBlastRadius);
    trigger->SetEnabled(false);
    bomb->Collider = trigger;
}

}  // namespace scenes

#include "scenes/effect_prefabs.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "shell/pool_system.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Transform;

constexpr int kPreloadedArrows = 40;

/// Pools are keyed by the template, so it lives for the run.
const engine::Prefab& ArrowPrefab() {
    static const engine::Prefab arrow{
        "Arrow", [](Transform* parent) {
            GameObject* object = GameObject::Create("Arrow", parent);
            object->transform()->SetLocalScale({0.08f, 0.08f, 0.9f});
            auto* renderer = object->AddComponent<engine::MeshRenderer>();
            auto material = std::make_shared<engine::Material>("Standard", "Arrow");
            material->SetColor({0.35f, 0.25f, 0.15f});
            renderer->SetSharedMaterial(std::move(material));
            object->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
            object->tag = "Arrow";
            return object;
        }};
    return arrow;
}

}  // namespace

void MakePoolSystem(Transform* parent) {
    auto* pools = GameObject::Create("PoolSystem", parent)->AddComponent<game::PoolSystem>();
    pools->SpawnObjects.push_back({kPreloadedArrows, &ArrowPrefab()});
}

}  // namespace scenes

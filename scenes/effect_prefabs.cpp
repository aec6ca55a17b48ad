#include "scenes/effect_prefabs.h"

#include "engine/core/game_object.h"
#include "scenes/archer_prefab.h"
#include "shell/pool_system.h"

namespace scenes {
namespace {

using engine::Transform;

constexpr int kPreloadedArrows = 40;

}  // namespace

void MakePoolSystem(Transform* parent) {
    auto* pools =
        engine::GameObject::Create("PoolSystem", parent)->AddComponent<game::PoolSystem>();
    pools->SpawnObjects.push_back({kPreloadedArrows, &ArcherPrefab::Arrow()});
}

}  // namespace scenes

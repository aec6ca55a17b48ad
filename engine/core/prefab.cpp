/*
 * Runs a prefab's builder inside a construction scope and returns the root it made. The overload
 * with a pose sets it through a callback that runs before the scope closes, so Awake and OnEnable
 * already see the final position and rotation.
 */
#include "engine/core/prefab.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

GameObject* Build(const Prefab& prefab, Transform* parent,
                  const std::function<void(GameObject&)>& place) {
    if (!prefab) {
        Debug::LogError(
            fmt::format("The prefab '{}' you want to instantiate is null.", prefab.name));
        return nullptr;
    }
    Engine& engine = Engine::Instance();
    engine.BeginConstruction();
    GameObject* root = nullptr;
    try {
        root = prefab.build(parent);
        // A builder may return nullptr; placement is then skipped and the caller gets nullptr.
        if (root != nullptr && place) place(*root);
    } catch (...) {
        // Each BeginConstruction needs its EndConstruction on this path too; the exception then
        // goes on to the caller.
        engine.EndConstruction();
        throw;
    }
    engine.EndConstruction();
    return root;
}

}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return Build(prefab, parent, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Build(prefab, parent, [&](GameObject& root) {
        root.transform()->SetPositionAndRotation(position, rotation);
    });
}

}  // namespace engine

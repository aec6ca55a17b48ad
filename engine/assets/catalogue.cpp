/*
 * Files assets in the engine's shared AssetRegistry under a prefixed key and defers each load by
 * one frame through a coroutine. The registry lookup runs inside that deferred work, so an asset
 * registered after the request but before the work runs is still found.
 */
#include "engine/assets/catalogue.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/task.h"

namespace engine {
namespace {

Task RunNextFrame(std::function<void()> work) {
    // `work` is a by-value parameter so that it lives in the coroutine across this suspension; a
    // reference would outlive the caller's temporary.
    co_await Task::NextFrame();
    Guarded("asset catalogue", work);
}

}  // namespace

std::string Catalogue::CatalogueKey(std::string_view key) {
    return fmt::format("catalogue/{}", key);
}

void Catalogue::RegisterPrefab(std::string key, Prefab prefab) {
    Register<Prefab>(std::move(key), std::make_shared<Prefab>(std::move(prefab)));
}

bool Catalogue::Contains(std::string_view key) {
    return Registry().Contains(CatalogueKey(key));
}

void Catalogue::Defer(std::function<void()> work) {
    RunNextFrame(std::move(work));
}

void Catalogue::LogUnknown(std::string_view key) {
    Debug::LogError(fmt::format("Catalogue: no asset is registered under the key '{}'.", key));
}

void Catalogue::InstantiateAsync(std::string key, Transform* parent, InstantiateCallback onDone) {
    // A destroyed parent leaves `parentRef` as empty as a null one, so `hadParent` tells "build
    // without a parent" from "the parent is gone".
    Defer([key = std::move(key), parentRef = Ref<Transform>(parent), hadParent = parent != nullptr,
           onDone = std::move(onDone)] {
        const Prefab* prefab = Registry().Find<Prefab>(CatalogueKey(key));
        GameObject* root = nullptr;
        if (prefab == nullptr) {
            LogUnknown(key);
        } else if (hadParent && !parentRef) {
            Debug::LogError(fmt::format("Catalogue: the parent for '{}' was destroyed.", key));
        } else {
            root = Instantiate(*prefab, parentRef.Get());
        }
        if (onDone) onDone(root);
    });
}

}  // namespace engine

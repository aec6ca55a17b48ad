// The asset catalogue: prefabs and other assets by key, loaded asynchronously.
//
// `InstantiateAsync(key, parent, onDone)` builds the prefab on a later frame, on the main thread,
// and calls `onDone` with the new root; an unknown key, or a parent destroyed meanwhile, calls
// `onDone(nullptr)` and logs an error. `LoadAsync<T>` hands over a registered asset the same way.
// Requests complete in the order they were made.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_registry.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Transform;

class Catalogue {
public:
    using InstantiateCallback = std::function<void(GameObject*)>;

    static void RegisterPrefab(std::string key, Prefab prefab);
    template <typename T>
    static void Register(std::string key, std::shared_ptr<T> asset) {
        Registry().Add<T>(CatalogueKey(key), std::move(asset));
    }
    static bool Contains(std::string_view key);

    static void InstantiateAsync(std::string key, Transform* parent, InstantiateCallback onDone);
    template <typename T>
    static void LoadAsync(std::string key, std::function<void(T*)> onDone) {
        Defer([key = std::move(key), onDone = std::move(onDone)] {
            T* asset = Registry().Find<T>(CatalogueKey(key));
            if (asset == nullptr) LogUnknown(key);
            if (onDone) onDone(asset);
        });
    }

private:
    static AssetRegistry& Registry() { return Engine::Instance().Service<AssetRegistry>(); }
    static std::string CatalogueKey(std::string_view key);
    static void Defer(std::function<void()> work);
    static void LogUnknown(std::string_view key);
};

}  // namespace engine

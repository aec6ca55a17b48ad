// `Resources::Load<T>(path)`: assets of the app's resource folder, as registered by scene data.
// Returns nullptr (and logs a warning) when nothing of that type is registered under `path`.
// The pointer stays valid while the engine runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"

namespace engine {

class Resources {
public:
    template <typename T>
    static void Register(std::string path, std::shared_ptr<T> asset) {
        Registry().Add<T>("resources/" + path, std::move(asset));
    }
    template <typename T>
    static T* Load(std::string_view path) {
        T* asset = Registry().Find<T>(fmt::format("resources/{}", path));
        if (asset == nullptr) Debug::LogWarning(fmt::format("Resource not found: {}", path));
        return asset;
    }
    /// Whether `path` holds a T, without the warning: for data that registers itself on first use.
    template <typename T>
    static bool Has(std::string_view path) {
        return Registry().Find<T>(fmt::format("resources/{}", path)) != nullptr;
    }
    /// Kept for the scene-change step; registered assets are code-built and shared, so there is
    /// nothing to free.
    static void UnloadUnusedAssets() {}

private:
    static AssetRegistry& Registry() { return Engine::Instance().Service<AssetRegistry>(); }
};

}  // namespace engine

// Assets by path: the registry behind `Resources::Load` and `Catalogue`.
//
// Scene data and asset tables register what the game loads (prefabs, materials, clips, tables)
// under a path when the program starts; nothing is read from disk at load time. An asset is kept
// as a shared, typed pointer; loading with another type gives nullptr.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/engine.h"
#include "engine/core/prefab.h"

namespace engine {

class AssetRegistry final : public EngineService {
public:
    explicit AssetRegistry(Engine&) {}

    template <typename T>
    void Add(std::string path, std::shared_ptr<T> asset) {
        entries_.insert_or_assign(std::move(path), Entry{typeid(T), std::move(asset)});
    }
    template <typename T>
    T* Find(std::string_view path) const {
        const auto it = entries_.find(path);
        if (it == entries_.end() || it->second.type != typeid(T)) return nullptr;
        return static_cast<T*>(it->second.asset.get());
    }
    bool Contains(std::string_view path) const { return entries_.find(path) != entries_.end(); }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> asset;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine

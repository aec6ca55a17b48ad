/*
 * Looks layer names up in the table that PhysicsWorld holds, by linear search one way and by index
 * the other.
 */
#include "engine/physics/layer_mask.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold "", so an empty name would otherwise match the first of them, slot 3 by
    // default.
    if (name.empty()) return -1;
    const auto& names = PhysicsWorld::Get().layerNames();
    // When two layers share a name, the lowest index wins.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return PhysicsWorld::Get().layerNames()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // With the default names, {"Default", "Water"} gives 1 << 0 | 1 << 4 = 17.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogError(fmt::format(
            "LayerMask::SetLayerName: layer {} does not exist; layers are 0 to 31.", layer));
        return;
    }
    if (layer == 0 && name.empty()) return;
    PhysicsWorld::Get().layerNames()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine

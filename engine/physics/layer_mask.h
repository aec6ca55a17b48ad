// Layers: 32 named slots (0..31) that objects sit on (`GameObject::layer`) and that layer masks,
// queries and the collision matrix (Physics::IgnoreLayerCollision) select by.
//
// Names belong to the running engine: scene data sets them with SetLayerName; the defaults are
// "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4 and "UI" 5, every other slot is
// unnamed (""). All calls need a running Engine.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    /// The layer index with this name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// "" for unnamed or out-of-range layers.
    static std::string LayerToName(int layer);
    /// Bit mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    /// Names a layer (0..31; others log an error). Layer 0 keeps its name if given "".
    static void SetLayerName(int layer, std::string name);

    static constexpr int kLayerCount = 32;
};

}  // namespace engine

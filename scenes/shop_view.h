// The shop's scene data: its canvas (top bar with the coin and level labels, category tabs, one
// page per category with the item grid, the preview and the random-unlock bar, toasts and flying
// coins) built on the persistent "M_Shop" object, and the item table read from
// assets/shop_items.json. The shop builds its pages from these templates when it starts.
#pragma once

#include <filesystem>

#include "engine/core/prefab.h"

namespace engine {
class Transform;
}
namespace game {
class M_Shop;
}

namespace scenes {

class ShopView {
public:
    /// Sorting order of the shop canvas: above the menus, below the scene covers.
    static constexpr int kSortingOrder = 500;

    /// Fills `shop` with its canvas, templates and the table in `table` (no pages when the table
    /// is missing or malformed; the error is logged).
    static void Build(game::M_Shop& shop, const std::filesystem::path& table);
    /// The toast template the shop and the connectivity monitor play their short notices on.
    static engine::Prefab NotificationPrefab();
    /// A button at the bottom right of `parent` that opens the shop.
    static void MakeOpenButton(engine::Transform* parent);
};

}  // namespace scenes

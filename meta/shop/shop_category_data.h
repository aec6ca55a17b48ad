// ShopCategoryData and ShopItemData: the settings of one shop category and its items, read from
// the shop table (assets/shop_items.json) together with the random-unlock prices and the
// free-money amount.
//
// An item's icon is a sprite name and a tint; an item without an "Icon" entry has no icon (the
// shop logs it and leaves the button without a rule). Templates (page, tab, buttons, previews) are
// scene data and are set by the scene after reading.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/button_type.h"
#include "common/prelude.h"
#include "engine/core/prefab.h"
#include "engine/io/json.h"
#include "engine/math/color.h"

namespace game {

struct ShopItemData {
    bool IsDefault = false;
    int Id = 0;
    std::string Name;
    game::ButtonType ButtonType = game::ButtonType::None;
    /// Sprite name of the icon; empty when the item has none.
    std::string Icon;
    Color IconColor = Color::white;
    int ActivationLevelCount = -1;
    int ActivationRewardedCount = -1;
    int PurchaseMoney = -1;
    Prefab PreviewGameObjectPrefab;
};

struct ShopCategoryData {
    std::string PlayerPrefsName;
    std::string Name;
    std::string Description;
    std::vector<ShopItemData> CurrentShopItemDataList;
};

struct ShopTable {
    std::vector<ShopCategoryData> Categories;
    std::vector<int> PurchaseMoneys;
    int FreeMoney = 0;

    /// The table in `json`; throws on a malformed table.
    static ShopTable FromJson(const Json& json);
    /// The table in `file`; nullopt, with the error logged, when it is missing or malformed.
    static std::optional<ShopTable> Load(const std::filesystem::path& file);
};

}  // namespace game

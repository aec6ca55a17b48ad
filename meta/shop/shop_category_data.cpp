/*
 * Turns the JSON shop table into a ShopTable. Load reads the file and passes the parsed JSON to
 * FromJson, which walks the categories in order and builds each item through ReadItem. Problems
 * below Load travel as exceptions, and Load turns them into a log entry and nullopt, so its caller
 * gets a whole table or none.
 */
#include "meta/shop/shop_category_data.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace game {
namespace {

ButtonType ReadButtonType(const std::string& name) {
    static const std::pair<const char*, ButtonType> kTypes[] = {
        {"None", ButtonType::None},
        {"Random", ButtonType::Random},
        {"LevelNumber", ButtonType::LevelNumber},
        {"Rewarded", ButtonType::Rewarded},
        {"Money", ButtonType::Money}};
    for (const auto& [typeName, type] : kTypes)
        if (name == typeName) return type;
    throw std::runtime_error("unknown ButtonType \"" + name + "\"");
}

// Id and ButtonType are required and throw when absent; the other entries fall back to defaults.
// PreviewGameObjectPrefab is not filled here.
ShopItemData ReadItem(const Json& json) {
    ShopItemData item;
    item.IsDefault = json.value("IsDefault", false);
    item.Id = json.at("Id").get<int>();
    item.Name = json.value("Name", std::string());
    item.ButtonType = ReadButtonType(json.at("ButtonType").get<std::string>());
    item.Icon = json.value("Icon", std::string());
    if (json.contains("Color")) {
        const auto rgb = json.at("Color").get<std::vector<float>>();
        if (rgb.size() != 3) throw std::runtime_error("a Color has three parts");
        item.IconColor = Color{rgb[0], rgb[1], rgb[2], 1.f};
    }
    // A count left at -1 asks for nothing: a Rewarded item without ActivationRewardedCount is
    // owned from the start, because ShopItemButton tests 0 watched videos >= -1.
    item.ActivationLevelCount = json.value("ActivationLevelCount", -1);
    item.ActivationRewardedCount = json.value("ActivationRewardedCount", -1);
    item.PurchaseMoney = json.value("PurchaseMoney", -1);
    return item;
}

}  // namespace

ShopTable ShopTable::FromJson(const Json& json) {
    // Has to come before the int reads below, since converting a float outside int's range is
    // undefined behaviour in C++.
    if (!engine::JsonFloatsFitInt32(json)) throw std::runtime_error("a number is out of range");
    ShopTable table;
    for (const Json& category : json.at("Categories")) {
        ShopCategoryData data;
        data.PlayerPrefsName = category.at("PlayerPrefsName").get<std::string>();
        data.Name = category.value("Name", std::string());
        data.Description = category.value("Description", std::string());
        for (const Json& item : category.at("Items"))
            data.CurrentShopItemDataList.push_back(ReadItem(item));
        table.Categories.push_back(std::move(data));
    }
    table.PurchaseMoneys = json.at("PurchaseMoneys").get<std::vector<int>>();
    if (table.PurchaseMoneys.empty()) throw std::runtime_error("PurchaseMoneys is empty");
    table.FreeMoney = json.at("FreeMoney").get<int>();
    return table;
}

std::optional<ShopTable> ShopTable::Load(const std::filesystem::path& file) {
    const std::optional<Json> json = engine::ReadJsonFile(file);
    if (!json) {
        Debug::LogError("Shop table " + file.string() + " is missing or not readable JSON");
        return std::nullopt;
    }
    try {
        return FromJson(*json);
    } catch (const std::exception& error) {
        Debug::LogError("Shop table " + file.string() + " is malformed: " + error.what());
        return std::nullopt;
    }
}

}  // namespace game

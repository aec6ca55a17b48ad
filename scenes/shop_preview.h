// ShopPreview: the 3D look of a shop item as the shop camera films it, on the "Shop" layer that
// only the shop camera sees: a hat on a head and a costume on a body as the match dresses fighters
// in them (scenes/costume_looks.h), a brick skin on a brick in the item's colour. `Look` is the one
// place that turns item data into a model.
#pragma once

#include <string>

#include "engine/core/prefab.h"

namespace game {
struct ShopItemData;
}

namespace scenes {

class ShopPreview {
public:
    /// Layer of everything the shop camera films.
    static constexpr int kShopLayer = 20;
    static constexpr const char* kShopLayerName = "Shop";

    /// Names the layer (once per engine is enough; repeating is harmless).
    static void NameLayer();
    /// The preview template of `item` of the category `categoryKey` ("ShopCategoryData00" hats,
    /// "01" costumes, "02" brick skins).
    static engine::Prefab Look(const std::string& categoryKey, const game::ShopItemData& item);
};

}  // namespace scenes

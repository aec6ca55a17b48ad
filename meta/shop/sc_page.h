// SCPage: one category page of the shop: the grid of item buttons, the random-unlock bar under it
// and the category's 3D preview. The equipped item's Id is kept under the category key itself
// ("ShopCategoryData00".."02"), -1 for none.
#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/shop/shop_category_data.h"
#include "meta/shop/shop_item_button.h"

namespace game {

class SCPage : public MonoBehaviour {
public:
    static constexpr const char* kCostumeKey = "ShopCategoryData01";
    static constexpr const char* kBrickKey = "ShopCategoryData02";

    Ref<Text> NameText;
    Ref<Text> DescriptionText;
    /// Raised over the shop's top bar and tabs by a draw.
    Ref<Canvas> PageCanvas;
    /// The grid's scroll view; it ends above the random-unlock bar.
    Ref<RectTransform> PageScrollViewRectTransform;
    Ref<Transform> ItemContentGLG;
    Ref<RectTransform> ItemContainer;
    Ref<RectTransform> ItemContainerBackgroundRectTransform;
    /// Where the category's hat or costume preview stands.
    Ref<Transform> PreviewContainer;
    std::vector<Ref<ShopItemButton>> ShopItemButtons;
    std::string PlayerPrefsName;

    int SelectedItemIndex() const;
    void SetSelectedItemIndex(int id);

    /// Builds one button per item (the costume page: 34 under `Bundels`, else 12, never more than
    /// the list holds), the bar when given, and the first preview.
    void Setup(const std::vector<ShopItemData>& currentShopItemDataList,
               const Prefab& shopItemButtonPrefab,
               const Prefab& randomUnlockAndRwMoneyContainerPrefab);
    /// The button with `id`, or nullptr.
    ShopItemButton* FindButton(int id) const;
    /// Unequips the equipped button, equips `button` and shows it in the preview.
    void Equip(ShopItemButton& button);
    Prefab GetSelectedPreviewGameObjectPrefab() const;
    void CameraPaginationContainerRefresh();
    /// Puts the costume buttons in their shown order: ready ones, owned ones, locked Money ones,
    /// then the rest (item 0 keeps its place).
    void OrderCostumes();

    void OnEnable() override;

private:
    static constexpr float kSwapSeconds = 0.25f;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kBrickSeconds = 0.3f;
    static constexpr float kBrickStagger = 0.075f;

    static void ShrinkOutChildren(Transform& holder);
    /// A new preview object; with a still camera it leaves the spinning to its holder.
    static Transform* Spawn(const Prefab& prefab, Transform& parent);
    static bool ShowQuestionMarkWithout(const Prefab& preview, Transform& holder);
    static void ShowPreview(const Prefab& preview, Transform& holder);
    static void DropBrick(const Prefab& preview, Transform& slot, int index);
    Routine OrderCostumesAtEndOfFrame();
};

}  // namespace game

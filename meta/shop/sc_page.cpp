/*
 * Builds the buttons of one shop page from the item table, remembers which item is equipped and
 * shows that item's preview. Setup fills ShopItemButtons, which the equipping, preview and costume
 * ordering code then searches by id. The preview is looked up again from the saved id at each
 * refresh, so a new id has to be stored before the preview is redrawn. Costume and brick pages
 * take their own paths, chosen by comparing PlayerPrefsName with their keys.
 */
#include "meta/shop/sc_page.h"

#include <algorithm>

#include "common/cohort_flags.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/io/player_prefs.h"
#include "meta/shop/m_shop.h"

namespace game {

int SCPage::SelectedItemIndex() const {
    return PlayerPrefs::GetInt(PlayerPrefsName, -1);
}

void SCPage::SetSelectedItemIndex(int id) {
    PlayerPrefs::SetInt(PlayerPrefsName, id);
}

void SCPage::Setup(const std::vector<ShopItemData>& currentShopItemDataList,
                   const Prefab& shopItemButtonPrefab,
                   const Prefab& randomUnlockAndRwMoneyContainerPrefab) {
    std::size_t count = currentShopItemDataList.size();
    // Only the costume page is capped: a table of 20 costumes gives 12 buttons with the flag off
    // and 20 with it on. Items past the cap get no button, so FindButton returns null for them.
    if (PlayerPrefsName == kCostumeKey)
        count = std::min<std::size_t>(count, CohortFlags::IsOn(AB::Bundels) ? 34 : 12);
    ShopItemButtons.clear();
    Transform* grid = ItemContentGLG ? ItemContentGLG.Get() : transform();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* made = Instantiate(shopItemButtonPrefab, grid);
        auto* button = made != nullptr ? made->GetComponent<ShopItemButton>() : nullptr;
        if (button == nullptr) continue;
        // Set before the button's Setup, which builds its preference keys and reads the equipped
        // id through the page.
        button->CurrentSCPage = this;
        button->Setup(currentShopItemDataList[i]);
        ShopItemButtons.emplace_back(button);
    }
    if (randomUnlockAndRwMoneyContainerPrefab)
        Instantiate(randomUnlockAndRwMoneyContainerPrefab,
                    ItemContainer ? static_cast<Transform*>(ItemContainer.Get()) : transform());
    CameraPaginationContainerRefresh();
}

ShopItemButton* SCPage::FindButton(int id) const {
    for (const Ref<ShopItemButton>& button : ShopItemButtons)
        if (button && button->Id == id) return button.Get();
    return nullptr;
}

void SCPage::Equip(ShopItemButton& button) {
    // The old button has to be found before the new id is saved below. Equipping the same item
    // twice must not unmark it, hence the comparison.
    ShopItemButton* previous = FindButton(SelectedItemIndex());
    if (previous != nullptr && previous != &button) previous->ShowUnselected();
    button.ShowSelected();
    button.SetIsOpen(true);
    SetSelectedItemIndex(button.Id);
    CameraPaginationContainerRefresh();
}

Prefab SCPage::GetSelectedPreviewGameObjectPrefab() const {
    const ShopItemButton* button = FindButton(SelectedItemIndex());
    return button != nullptr ? button->PreviewGameObjectPrefab : Prefab{};
}

void SCPage::ClearChildren(Transform& holder) {
    // Counting down keeps the remaining indices valid even if a child leaves the holder at once.
    for (int i = holder.childCount() - 1; i >= 0; --i) Destroy(holder.GetChild(i)->gameObject());
}

void SCPage::ShowPreview(const Prefab& preview, Transform& holder) {
    ClearChildren(holder);
    M_Shop* shop = M_Shop::I();
    // The preview is empty when nothing is equipped, when the saved id has no button here, or when
    // the item has no preview; the question mark then stands in.
    if (preview)
        Instantiate(preview, &holder);
    else if (shop != nullptr && shop->QuestionMarkPrefab)
        Instantiate(shop->QuestionMarkPrefab, &holder);
}

void SCPage::CameraPaginationContainerRefresh() {
    const Prefab preview = GetSelectedPreviewGameObjectPrefab();
    if (PlayerPrefsName != kBrickKey) {
        if (PreviewContainer) ShowPreview(preview, *PreviewContainer);
        return;
    }
    M_Shop* shop = M_Shop::I();
    if (shop == nullptr || !shop->BlockPositions) return;
    for (Transform* slot : shop->BlockPositions->children()) ShowPreview(preview, *slot);
}

void SCPage::OnEnable() {
    if (PlayerPrefsName == kCostumeKey) StartCoroutine(OrderCostumesAtEndOfFrame());
}

Routine SCPage::OrderCostumesAtEndOfFrame() {
    // Waiting lets the ordering count buttons that are set up later in the same frame.
    co_await WaitForEndOfFrame();
    OrderCostumes();
}

void SCPage::OrderCostumes() {
    const auto pass = [](const ShopItemButton& b, int round) {
        switch (round) {
            case 0:
                return b.CurrentButtonStatus == ButtonStatus::ReadyForRV;
            case 1:
                return b.CurrentButtonStatus == ButtonStatus::Opened ||
                       b.CurrentButtonStatus == ButtonStatus::Selected;
            default:
                return b.CurrentButtonStatus == ButtonStatus::Locked &&
                       b.CurrentButtonType == ButtonType::Money;
        }
    };
    // One counter runs through the three rounds, so each group follows the last. An opened A, a
    // ready B and a locked money item C end up as B, A, C; buttons that match no round, and item
    // 0, are not moved themselves.
    int next = 0;
    for (int round = 0; round < 3; ++round)
        for (const Ref<ShopItemButton>& button : ShopItemButtons)
            if (button && button->Id != 0 && pass(*button, round))
                button->transform()->SetSiblingIndex(next++);
}

}  // namespace game

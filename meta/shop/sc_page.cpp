/*
 * Fills one shop page with item buttons, records which item is equipped and stages its 3D preview.
 * The equipped item's id is stored in the player preferences under `PlayerPrefsName`, and the
 * preview is looked up from that stored id, so the id has to be written before a refresh.
 * `CameraPaginationContainerRefresh` sends the brick page's preview to the shop's shared block
 * slots and other previews to the page's own holder. The costume page also sorts its buttons by
 * status when it is enabled.
 */
#include "meta/shop/sc_page.h"

#include <algorithm>

#include "arena/decor/euler_spin.h"
#include "common/cohort_flags.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/io/player_prefs.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "meta/shop/m_shop.h"
#include "shell/rect_transform_extensions.h"

namespace game {

// Returns the item's id, not its position in the list, or -1 while nothing is stored under the
// key.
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
    // Only the costume list is capped, at 34 items with the flag on and 12 with it off. A list of
    // 40 gives 34 or 12 buttons, and a list of 10 gives 10 either way.
    if (PlayerPrefsName == kCostumeKey)
        count = std::min<std::size_t>(count, CohortFlags::IsOn(AB::Bundels) ? 34 : 12);
    ShopItemButtons.clear();
    Transform* grid = ItemContentGLG ? ItemContentGLG.Get() : transform();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* made = Instantiate(shopItemButtonPrefab, grid);
        auto* button = made != nullptr ? made->GetComponent<ShopItemButton>() : nullptr;
        if (button == nullptr) continue;
        // The button gets its page before its own `Setup` runs, so the page is already there for
        // it to use.
        button->CurrentSCPage = this;
        button->Setup(currentShopItemDataList[i]);
        ShopItemButtons.emplace_back(button);
    }
    if (randomUnlockAndRwMoneyContainerPrefab) {
        GameObject* bar =
            Instantiate(randomUnlockAndRwMoneyContainerPrefab,
                        ItemContainer ? static_cast<Transform*>(ItemContainer.Get()) : transform());
        const auto* barRect =
            bar != nullptr ? dynamic_cast<RectTransform*>(bar->transform()) : nullptr;
        // The scroll view's bottom edge is raised by the bar's height, so the bar doesn't cover
        // the last items.
        if (barRect != nullptr && PageScrollViewRectTransform)
            RectTransformExtensions::SetBottom(*PageScrollViewRectTransform,
                                               barRect->rect().height);
    }
    CameraPaginationContainerRefresh();
}

ShopItemButton* SCPage::FindButton(int id) const {
    for (const Ref<ShopItemButton>& button : ShopItemButtons)
        if (button && button->Id == id) return button.Get();
    return nullptr;
}

// The previous button is looked up before the new id is stored, since afterwards the lookup would
// find the new one. Equipping the item already equipped skips the unselect step but still replays
// the preview.
void SCPage::Equip(ShopItemButton& button) {
    ShopItemButton* previous = FindButton(SelectedItemIndex());
    if (previous != nullptr && previous != &button) previous->ShowUnselected();
    button.ShowSelected();
    button.SetIsOpen(true);
    SetSelectedItemIndex(button.Id);
    CameraPaginationContainerRefresh();
}

// An empty prefab means that nothing is equipped, that the equipped item has no button here or
// that its button has no preview. The callers show the question mark in each case.
Prefab SCPage::GetSelectedPreviewGameObjectPrefab() const {
    const ShopItemButton* button = FindButton(SelectedItemIndex());
    return button != nullptr ? button->PreviewGameObjectPrefab : Prefab{};
}

// The old previews step out of the holder and spin away shrinking, so the new one has the stage.
void SCPage::ShrinkOutChildren(Transform& holder) {
    // Walked from the end, because moving a child to another parent shortens the list. Having left
    // the holder, an old model isn't picked up again by a refresh that comes before it is
    // destroyed.
    for (int i = holder.childCount() - 1; i >= 0; --i) {
        Transform* old = holder.GetChild(i);
        old->SetParent(holder.parent());
        // A model still growing in has running tweens, which would pull against the shrinking
        // ones.
        Tweens::Kill(old);
        TransformTweens::Scale(old, 0.f, kSwapSeconds);
        TransformTweens::LocalRotate(old, {0.f, 720.f, 0.f}, kSwapSeconds,
                                     RotateMode::FastBeyond360);
        TransformTweens::LocalMove(old, {0.f, 0.f, 1.f}, kSwapSeconds);
        Destroy(old->gameObject(), kSwapSeconds);
    }
}

Transform* SCPage::Spawn(const Prefab& prefab, Transform& parent) {
    GameObject* made = Instantiate(prefab, &parent);
    if (made == nullptr) return nullptr;
    const M_Shop* shop = M_Shop::I();
    // Under a still camera the holders' container already turns, so the model's own spin is
    // removed. With a moving camera the model keeps it.
    if (shop != nullptr && shop->IsStaticCamera)
        if (auto* spin = made->GetComponent<RotateY>()) Destroy(spin);
    return made->transform();
}

// The question mark stands in when the equipped item has no preview; true when it did.
bool SCPage::ShowQuestionMarkWithout(const Prefab& preview, Transform& holder) {
    if (preview) return false;
    M_Shop* shop = M_Shop::I();
    if (shop != nullptr && shop->QuestionMarkPrefab) Spawn(shop->QuestionMarkPrefab, holder);
    return true;
}

void SCPage::ShowPreview(const Prefab& preview, Transform& holder) {
    ShrinkOutChildren(holder);
    if (ShowQuestionMarkWithout(preview, holder)) return;
    Transform* model = Spawn(preview, holder);
    if (model == nullptr) return;
    // The model's own scale is read before it is set to zero, so that it grows back to the
    // template's size: one made at 1.5 ends at 1.5, not 1.
    const Vector3 scale = model->localScale();
    model->SetLocalScale(Vector3::zero);
    TransformTweens::Scale(model, scale, kGrowSeconds).SetEase(Ease::OutExpo);
    TransformTweens::LocalRotate(model, {0.f, 720.f, 0.f}, kGrowSeconds, RotateMode::FastBeyond360);
    TransformTweens::LocalMove(model, Vector3::zero, kGrowSeconds);
}

// Each slot's brick drops in flat from above and bounces into place, one slot after another.
void SCPage::DropBrick(const Prefab& preview, Transform& slot, int index) {
    for (int i = slot.childCount() - 1; i >= 0; --i) {
        Transform* old = slot.GetChild(i);
        old->SetParent(nullptr);  // not under the slots, which are being walked
        Destroy(old->gameObject());
    }
    // A question mark appears in place at once, without the drop or the delay that a brick gets.
    if (ShowQuestionMarkWithout(preview, slot)) return;
    Transform* brick = Spawn(preview, slot);
    if (brick == nullptr) return;
    brick->SetLocalPosition({0.f, 2.f, 0.f});
    brick->SetLocalScale({0.f, 2.f, 0.f});
    // The first slot has index 0 and starts at once, and each later slot waits one `kBrickStagger`
    // more. The three tweens share the delay, so a brick turns, falls and grows together.
    const float delay = kBrickStagger * static_cast<float>(index);
    TransformTweens::LocalRotate(brick, Vector3::zero, kBrickSeconds)
        .SetDelay(delay)
        .SetEase(Ease::OutBounce);
    TransformTweens::LocalMove(brick, Vector3::zero, kBrickSeconds)
        .SetDelay(delay)
        .SetEase(Ease::OutBounce);
    TransformTweens::Scale(brick, Vector3::one, kBrickSeconds)
        .SetDelay(delay)
        .SetEase(Ease::OutExpo);
}

// Rebuilds the preview even when the equipped item hasn't changed, so each call replays the
// entrance. A page with no holder, or a brick page with no block slots, shows nothing.
void SCPage::CameraPaginationContainerRefresh() {
    const Prefab preview = GetSelectedPreviewGameObjectPrefab();
    if (PlayerPrefsName != kBrickKey) {
        if (PreviewContainer) ShowPreview(preview, *PreviewContainer);
        return;
    }
    M_Shop* shop = M_Shop::I();
    if (shop == nullptr || !shop->BlockPositions) return;
    int index = 0;
    for (Transform* slot : shop->BlockPositions->children()) DropBrick(preview, *slot, index++);
}

void SCPage::OnEnable() {
    if (PlayerPrefsName == kCostumeKey) StartCoroutine(OrderCostumesAtEndOfFrame());
}

Routine SCPage::OrderCostumesAtEndOfFrame() {
    // `M_Shop::Open` activates the canvas first and refreshes the buttons later in the same call.
    // Waiting for the end of the frame lets the sort read the statuses after that.
    co_await WaitForEndOfFrame();
    OrderCostumes();
}

// Three rounds place the buttons ready for RV first, then the owned ones, then those locked behind
// money, each group in list order. Only the order in the grid changes, not `ShopItemButtons`. If
// ids 0 to 3 are selected, locked for money, opened and ready for RV, the grid becomes 3, 2, 1, 0:
// id 0 is skipped and ends up behind the buttons placed before it.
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
    // The counter runs on through all rounds, so each group starts right after the one before it.
    int next = 0;
    for (int round = 0; round < 3; ++round)
        for (const Ref<ShopItemButton>& button : ShopItemButtons)
            if (button && button->Id != 0 && pass(*button, round))
                button->transform()->SetSiblingIndex(next++);
}

}  // namespace game

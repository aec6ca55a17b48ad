#include "meta/rewards/unlock_system.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/io/player_prefs.h"
#include "engine/tween/tweens.h"
#include "meta/rewards/money_counter.h"
#include "meta/shop/m_shop.h"
#include "meta/shop/shop_item_button.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

struct Band {
    float below;
    int multiplier;
};
constexpr Band kBands[] = {{0.148f, 2}, {0.298f, 3}, {0.438f, 4},
                           {0.558f, 5}, {0.698f, 4}, {0.848f, 3}};

void Show(const Ref<GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

ShopItemButton* ButtonWithId(SCPage& page, int id) {
    for (const Ref<ShopItemButton>& button : page.ShopItemButtons)
        if (button && button->Id == id) return button.Get();
    return nullptr;
}

std::string Percent(float value) {
    return std::to_string(static_cast<int>(value * 100.f)) + "%";
}

}  // namespace

int UnlockSystem::MultiplierForValue(float v) {
    if (!(v >= 0.f && v <= 1.f)) return 0;
    for (const Band& band : kBands)
        if (v < band.below) return band.multiplier;
    return 2;
}

GameObject* UnlockSystem::Canvas() {
    return UnlockCanvas ? UnlockCanvas.Get() : gameObject();
}

void UnlockSystem::Open(bool isLoseIt) {
    StopSwings();
    const int base = BaseReward();
    UserDataManager* data = UserDataManager::Singleton();
    const int before = data != nullptr ? data->UserData.Progress.Money : 0;
    MoneyCounterAnimation(before, before + base);
    MoneyCounter::Pay(base);
    const int a = (data != nullptr ? data->UserData.Progress.Level : 1) - 1;
    Canvas()->SetActive(true);
    selectedShopItemID = -1;
    Debug::Log(std::to_string(a));
    SetLabel(RewardText, "+" + std::to_string(base));
    SetLabel(FullRewardText, "+" + std::to_string(base));
    Walk(a);
    for (const Ref<Text>& label : LevelNumberTexts) SetLabel(label, "Level " + std::to_string(a));
    if (isLoseIt) CurrentPage = PageType::Progress;
    ShowVariant(isLoseIt);
}

void UnlockSystem::Walk(int a) {
    const int count = std::min(kUnlockableCostumes, static_cast<int>(shopItemDatas.size()));
    int sum = 0;
    for (int c = 0; c < count; ++c) {
        const Costume& costume = shopItemDatas[static_cast<size_t>(c)];
        sum += costume.ActivationLevelCount;
        if (sum < a) continue;
        selectedShopItemIndex = c;
        selectedShopItemID = costume.Id;
        if (sum == a) {
            CurrentPage = PageType::Complete;
            currentProgressPercent = 1.f;
        } else {
            CurrentPage = PageType::Progress;
            currentProgressPercent = 1.f - static_cast<float>(sum - a) /
                                               static_cast<float>(costume.ActivationLevelCount);
        }
        Debug::Log("currentProgressPercent " + std::to_string(currentProgressPercent));
        Debug::Log(sum == a ? "unlock Skins" : "progress Skins");
        return;
    }
    CurrentPage = PageType::Full;
}

void UnlockSystem::ShowVariant(bool isLoseIt) {
    Show(ProgressContainer, CurrentPage == PageType::Progress);
    Show(CompletedContainer, CurrentPage == PageType::Complete);
    Show(ShopFullContainer, CurrentPage == PageType::Full);
    if (CurrentPage == PageType::Full) {
        Show(FullProggressContainerPreRewardedContainer, true);
        Show(FullProggressContainerPostRewardedContainer, false);
        FullMultiplierSliderAnimation = Swing(FullMultiplierSlider, FullClaimButtonText);
        return;
    }
    if (CurrentPage == PageType::Complete) return;
    Show(ProggressContainerPreRewardedContainer, true);
    Show(ProggressContainerPostRewardedContainer, false);
    const float stored = isLoseIt ? 0.f : currentProgressPercent;
    const float shown = isLoseIt ? 1.f : currentProgressPercent;
    if (UnlockSlider) UnlockSlider->SetValue(shown);
    SetLabel(UnlockSliderText, Percent(shown));
    PlayerPrefs::SetFloat(kSliderKey, stored);
    MultiplierSliderAnimation = Swing(MultiplierSlider, ClaimButtonText);
}

Tween UnlockSystem::Swing(const Ref<Slider>& bar, const Ref<Text>& caption) {
    if (!bar) return {};
    bar->SetValue(0.f);
    return Tweens::To<float>([bar] { return bar ? bar->value() : 0.f; },
                             [this, bar, caption](float v) {
                                 if (!bar) return;
                                 bar->SetValue(v);
                                 const int m = MultiplierForValue(v);
                                 if (m == selectedMultiplier) return;
                                 selectedMultiplier = m;
                                 SetLabel(caption, "Claim " + std::to_string(m) + "x");
                             },
                             1.f, 1.f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(this);
}

void UnlockSystem::StopSwings() {
    MultiplierSliderAnimation.Kill();
    FullMultiplierSliderAnimation.Kill();
}

void UnlockSystem::Close() {
    StopSwings();
    Canvas()->SetActive(false);
}

void UnlockSystem::ClaimRewardedWatched() {
    PayMultiplied(RewardText, ProggressContainerPreRewardedContainer,
                  ProggressContainerPostRewardedContainer);
}

void UnlockSystem::ClaimFullRewardedWatched() {
    PayMultiplied(FullRewardText, FullProggressContainerPreRewardedContainer,
                  FullProggressContainerPostRewardedContainer);
}

void UnlockSystem::PayMultiplied(const Ref<Text>& rewardText, const Ref<GameObject>& pre,
                                 const Ref<GameObject>& post) {
    StopSwings();
    const int base = BaseReward();
    // A claim before the first swing step finds no band yet; it never takes coins away.
    const int m = std::max(selectedMultiplier, kMinMultiplier);
    SetLabel(rewardText, std::to_string(base * m));
    const UserDataManager* data = UserDataManager::Singleton();
    const int before = data != nullptr ? data->UserData.Progress.Money : 0;
    const Vector3 from = rewardText ? rewardText->transform()->position() : Vector3{};
    MoneyCounterAnimation(before, before + base * (m - 1), from);
    MoneyCounter::Pay(base * (m - 1));
    Show(pre, false);
    Show(post, true);
}

void UnlockSystem::MoneyCounterAnimation(int A, int B) const {
    MoneyCounter{TotalMoneyText, ScatteredMoneyPrefab, ScatteredMoneyArea}.Count(A, B);
}

void UnlockSystem::MoneyCounterAnimation(int A, int B, Vector3 beginPosition) const {
    MoneyCounter{TotalMoneyText, ScatteredMoneyPrefab, ScatteredMoneyArea}.CountWithCoins(
        A, B, beginPosition);
}

void UnlockSystem::ClaimSkinRewardedWatched() {
    M_Shop* shop = M_Shop::I();
    if (shop != nullptr && shop->CurrentSCPages.size() > 1 && shop->CurrentSCPages[1]) {
        SCPage& costumes = *shop->CurrentSCPages[1];
        if (ShopItemButton* old = ButtonWithId(costumes, costumes.SelectedItemIndex())) {
            Show(old->SelectedItemContainer, false);
            old->CurrentButtonStatus = ButtonStatus::Opened;
        }
        costumes.SetSelectedItemIndex(selectedShopItemID);
        if (ShopItemButton* claimed = ButtonWithId(costumes, selectedShopItemID)) {
            claimed->SetIsOpen(true);
            claimed->SetWatchedRVCount(claimed->WatchedRVCount() + 1);
        }
    }
    Open(true);
}

}  // namespace game

/*
 * Runs one opening of the page from payment to claim. Open pays, lets Walk turn the level into a
 * page type and a costume, and has ShowVariant start the matching bars. Swing keeps
 * selectedMultiplier in step with the moving bar, and PayMultiplied reads that shared field after
 * stopping the bars. The progress shown is kept in PlayerPrefs under kSliderKey, so the next
 * opening animates on from there. Claiming the skin updates the shop's page and then goes through
 * Open again.
 */
#include "meta/rewards/unlock_system.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/io/player_prefs.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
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
// The edges must rise, because the lookup takes the first band whose edge lies above the value;
// the seventh band is the lookup's final return.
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

// Truncates rather than rounds, so 0.999 reads 99%.
std::string Percent(float value) {
    return std::to_string(static_cast<int>(value * 100.f)) + "%";
}

}  // namespace

// A level count below 1 is raised to 1, which keeps Walk's divisor above zero and its running sum
// rising with each costume.
std::vector<UnlockSystem::Costume> UnlockSystem::CostumesOf(
    const std::vector<ShopItemData>& items) {
    std::vector<Costume> costumes;
    for (const ShopItemData& item : items)
        if (!item.IsDefault)
            costumes.push_back(
                {item.Id, item.Icon, std::max(item.ActivationLevelCount, 1), item.IconColor});
    return costumes;
}

int UnlockSystem::MultiplierForValue(float v) {
    // Written as a negated range test so that NaN, which fails both comparisons, also gives 0.
    if (!(v >= 0.f && v <= 1.f)) return 0;
    // 0.5 passes the edges up to 0.438 and stops at 0.558, giving 5; 0.9 passes all six and gets
    // 2.
    for (const Band& band : kBands)
        if (v < band.below) return band.multiplier;
    return 2;
}

GameObject* UnlockSystem::Canvas() {
    return UnlockCanvas ? UnlockCanvas.Get() : gameObject();
}

void UnlockSystem::Open(bool isLoseIt) {
    // A swing loops without end and ShowVariant overwrites its handle, so the old one must be
    // stopped while the handle still refers to it.
    StopSwings();
    const int base = BaseReward();
    UserDataManager* data = UserDataManager::Singleton();
    // Read before Pay, which changes the balance; the count then runs from the old total to the
    // new.
    const int before = data != nullptr ? data->UserData.Progress.Money : 0;
    MoneyCounterAnimation(before, UserDataManager::ClampedAdd(before, base));
    MoneyCounter::Pay(base);
    const int a = (data != nullptr ? data->UserData.Progress.Level : 1) - 1;
    Canvas()->SetActive(true);
    // Walk sets an ID only when it finds a costume, so the full variant leaves this at -1.
    selectedShopItemID = -1;
    Debug::Log(std::to_string(a));
    SetLabel(RewardText, "+" + std::to_string(base));
    SetLabel(FullRewardText, "+" + std::to_string(base));
    Walk(a);
    for (const Ref<Text>& label : LevelNumberTexts) SetLabel(label, "Level " + std::to_string(a));
    // Overrides Walk's choice: a costume just completed would otherwise show its completed variant
    // again.
    if (isLoseIt) CurrentPage = PageType::Progress;
    ShowVariant(isLoseIt);
    // The member CanvasGroup hides the type of that name here, hence the qualified type.
    if (engine::CanvasGroup* group = CanvasGroup.Get()) {
        Tweens::Kill(group);
        group->alpha = 0.f;
        UiTweens::Fade(group, 1.f, kFadeSeconds).SetEase(Ease::OutExpo);
    }
}

const UnlockSystem::Costume* UnlockSystem::SelectedCostume() const {
    if (selectedShopItemIndex < 0 ||
        selectedShopItemIndex >= static_cast<int>(shopItemDatas.size()))
        return nullptr;
    return &shopItemDatas[static_cast<size_t>(selectedShopItemIndex)];
}

void UnlockSystem::FillBar(const Ref<Slider>& bar, const Ref<Text>& caption, float to,
                           float seconds) {
    // Read once up front: ShowVariant stores the new progress right after this call, while the
    // tween must still start from the old value.
    const float from = PlayerPrefs::GetFloat(kSliderKey, 0.f);
    const auto show = [bar, caption](float v) {
        if (bar) bar->SetValue(v);
        SetLabel(caption, Percent(v));
    };
    show(from);
    if (!bar) return;
    Tweens::Kill(bar.Get());
    Tweens::To<float>([from] { return from; }, show, to, seconds)
        .SetEase(Ease::Linear)
        .SetTarget(bar.Get());
}

void UnlockSystem::ShowCompleted() {
    FillBar(ComplatedUnlockSlider, ComplatedUnlockSliderText, 1.f, kCompleteSeconds);
    Image* image = ProggressComplatedContainer_SeletedSkinImage.Get();
    const Costume* costume = SelectedCostume();
    if (image == nullptr || costume == nullptr) return;
    Transform* t = image->transform();
    // The fade runs on the image, the scale and spin on its transform, so both have their old
    // tweens stopped before the start state is set.
    Tweens::Kill(image);
    Tweens::Kill(t);
    image->sprite = costume->Icon;
    image->color = Color{costume->IconColor.r, costume->IconColor.g, costume->IconColor.b, 0.f};
    t->SetLocalScale(Vector3::zero);
    t->SetLocalEulerAngles(Vector3::zero);
    UiTweens::Fade(image, 1.f, kRevealSeconds).SetDelay(kRevealDelay);
    TransformTweens::Scale(t, 1.f, kRevealSeconds).SetDelay(kRevealDelay);
    // FastBeyond360 makes this a full turn; a shortest-path rotation to 360 degrees would not move
    // at all.
    TransformTweens::LocalRotate(t, {0.f, 0.f, 360.f}, kRevealSeconds, RotateMode::FastBeyond360)
        .SetDelay(kRevealDelay);
}

void UnlockSystem::ShowCostumeImages(bool isLoseIt) {
    const Costume* costume = SelectedCostume();
    if (costume == nullptr) return;
    for (size_t i = 0; i < ProggressContainer_SeletedSkinImages.size(); ++i) {
        Image* image = ProggressContainer_SeletedSkinImages[i].Get();
        if (image == nullptr) continue;
        image->sprite = costume->Icon;
        const bool tinted = i + 1 == ProggressContainer_SeletedSkinImages.size();
        // The tinted one is the coming costume's silhouette until it has been reached.
        image->color = !tinted ? costume->IconColor : isLoseIt ? Color::white : Color::black;
    }
}

// Adds up the costumes' level counts until the sum reaches `a`. With counts 3 and 4, a = 3
// completes the first costume, a = 5 stops at the second with sum 7 and progress 1 - 2/4 = 0.5,
// and a = 8 runs off the end and gives the full page.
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
        // PayMultiplied swaps these two after a claim, so each opening of this variant puts them
        // back.
        Show(FullProggressContainerPreRewardedContainer, true);
        Show(FullProggressContainerPostRewardedContainer, false);
        FullMultiplierSliderAnimation = Swing(FullMultiplierSlider, FullClaimButtonText);
        return;
    }
    if (CurrentPage == PageType::Complete) {
        ShowCompleted();
        return;
    }
    Show(ProggressContainerPreRewardedContainer, true);
    Show(ProggressContainerPostRewardedContainer, false);
    if (isLoseIt) {
        if (Slider* bar = UnlockSlider.Get()) {
            Tweens::Kill(bar);
            bar->SetValue(1.f);
        }
        SetLabel(UnlockSliderText, Percent(1.f));
    } else {
        FillBar(UnlockSlider, UnlockSliderText, currentProgressPercent, kProgressSeconds);
    }
    // A lose-it opening stores 0, so the next costume's bar starts empty although this one is
    // drawn full.
    PlayerPrefs::SetFloat(kSliderKey, isLoseIt ? 0.f : currentProgressPercent);
    ShowCostumeImages(isLoseIt);
    MultiplierSliderAnimation = Swing(MultiplierSlider, ClaimButtonText);
}

// Moves the bar from 0 to 1 in one second and back, without end. The caption is rewritten only
// when the band changes, which is also when selectedMultiplier is updated, so the field keeps the
// last band after the tween is killed.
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
    // The swing writes selectedMultiplier, so it is stopped before the field is read.
    StopSwings();
    const int base = BaseReward();
    // A claim before the first swing step finds no band yet; it never takes coins away.
    const int m = std::max(selectedMultiplier, kMinMultiplier);
    // In 64 bits: an edited reward table must not wrap the sums round.
    MoneyCounter::CountLabel(rewardText, base, UserDataManager::ClampedAdd(0, int64_t{base} * m),
                             kRewardCountSeconds);
    const UserDataManager* data = UserDataManager::Singleton();
    const int before = data != nullptr ? data->UserData.Progress.Money : 0;
    const Vector3 from = rewardText ? rewardText->transform()->position() : Vector3{};
    // Open has already paid the base: with base 100 and m = 5 the label counts from 100 to 500,
    // but 400 is paid here.
    const int extra = UserDataManager::ClampedAdd(0, int64_t{base} * (m - 1));
    MoneyCounterAnimation(before, UserDataManager::ClampedAdd(before, extra), from);
    MoneyCounter::Pay(extra);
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
        // The old button is looked up before SetSelectedItemIndex replaces the value it is found
        // by. That index holds an item Id, not a position in the page.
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

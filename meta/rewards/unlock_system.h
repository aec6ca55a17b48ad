// UnlockSystem: the skin-unlock page shown after a win (and after a first place at time-up). Every
// opening pays the level's base coins and shows the progress towards the next costume, or the
// completed costume, or, once all unlockable costumes have been reached, the full variant. A bar
// swings over seven bands worth 2x to 5x; a watched claim pays base * (m - 1) more, m being the
// band under the bar at the claim and never below 2.
//
// The costume walk stops at the unlockable costumes there are (twelve at most), and a swing left
// running is stopped when the page closes or reopens. The costumes are the shop's costume table
// without its default items (`CostumesOf`).
#pragma once

#include <string>
#include <vector>

#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/shop/shop_category_data.h"

namespace game {

class UnlockSystem : public MonoBehaviour {
public:
    enum class PageType { Progress = 0, Complete = 1, Full = 2 };
    static constexpr const char* kSliderKey = "UnlockSliderValue";
    static constexpr int kUnlockableCostumes = 12;
    static constexpr int kMinMultiplier = 2;

    /// What the page reads of a costume the shop offers.
    struct Costume {
        int Id = 0;
        std::string Icon;
        int ActivationLevelCount = 1;
        Color IconColor = Color::white;
    };
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kProgressSeconds = 1.5f;
    static constexpr float kCompleteSeconds = 1.f;
    static constexpr float kRevealDelay = 1.f;
    static constexpr float kRevealSeconds = 0.5f;
    static constexpr float kRewardCountSeconds = 2.f;

    /// The unlockable costumes of a costume table: its items that are not `IsDefault`, in order.
    static std::vector<Costume> CostumesOf(const std::vector<ShopItemData>& items);

    Ref<GameObject> UnlockCanvas;
    Ref<engine::CanvasGroup> CanvasGroup;
    Ref<GameObject> ProgressContainer;
    Ref<GameObject> CompletedContainer;
    Ref<GameObject> ShopFullContainer;
    Ref<GameObject> ProggressContainerPreRewardedContainer;
    Ref<GameObject> ProggressContainerPostRewardedContainer;
    Ref<GameObject> FullProggressContainerPreRewardedContainer;
    Ref<GameObject> FullProggressContainerPostRewardedContainer;
    Ref<Slider> UnlockSlider;
    Ref<Text> UnlockSliderText;
    Ref<Slider> ComplatedUnlockSlider;
    Ref<Text> ComplatedUnlockSliderText;
    /// The next costume on the progress variant; the last one is tinted (a silhouette).
    std::vector<Ref<Image>> ProggressContainer_SeletedSkinImages;
    Ref<Image> ProggressComplatedContainer_SeletedSkinImage;
    Ref<Slider> MultiplierSlider;
    Ref<Slider> FullMultiplierSlider;
    Ref<Text> ClaimButtonText;
    Ref<Text> FullClaimButtonText;
    std::vector<int> RewardMoneys{100};
    Ref<Text> RewardText;
    Ref<Text> FullRewardText;
    std::vector<Ref<Text>> LevelNumberTexts;
    Ref<Text> TotalMoneyText;
    const engine::Prefab* ScatteredMoneyPrefab = nullptr;
    Ref<RectTransform> ScatteredMoneyArea;

    /// The unlockable (non-default) costumes in shop order.
    std::vector<Costume> shopItemDatas;
    int selectedShopItemID = -1;
    int selectedShopItemIndex = -1;
    float currentProgressPercent = 0.f;
    int selectedMultiplier = 0;
    PageType CurrentPage = PageType::Progress;
    Tween MultiplierSliderAnimation;
    Tween FullMultiplierSliderAnimation;

    /// The band of a bar value; 0 outside 0..1.
    static int MultiplierForValue(float v);

    void Open(bool isLoseIt);
    void Close();
    void ClaimRewardedClick() { StopSwings(); }
    void ClaimFullRewardedClick() { StopSwings(); }
    void ClaimRewardedWatched();
    void ClaimFullRewardedWatched();
    /// Equips the completed costume and reopens the page.
    void ClaimSkinRewardedWatched();
    void ClickLoseItSkin() { Open(true); }
    void MoneyCounterAnimation(int A, int B) const;
    void MoneyCounterAnimation(int A, int B, Vector3 beginPosition) const;

private:
    GameObject* Canvas();
    int BaseReward() const { return RewardMoneys.empty() ? 0 : RewardMoneys[0]; }
    void Walk(int a);
    void ShowVariant(bool isLoseIt);
    void ShowCompleted();
    void ShowCostumeImages(bool isLoseIt);
    /// Runs `bar` from the stored progress to `to`, its caption following as a percentage.
    void FillBar(const Ref<Slider>& bar, const Ref<Text>& caption, float to, float seconds);
    const Costume* SelectedCostume() const;
    Tween Swing(const Ref<Slider>& bar, const Ref<Text>& caption);
    void StopSwings();
    void PayMultiplied(const Ref<Text>& rewardText, const Ref<GameObject>& pre,
                       const Ref<GameObject>& post);
};

}  // namespace game

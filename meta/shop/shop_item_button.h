// ShopItemButton: one item of a shop page. Its state lives in the preference store under keys made
// of the page's category key K and the item's Id N ("IsOpen_K_N", "IsSold_K_N", "RVCount_K_N");
// `CurrentButtonStatus` is a cache that `RefreshUI` recomputes from them, the saved level and the
// item data.
//
// Every click that passes the shop's click lock holds it until its effect ends. A button that is
// disabled while it holds the lock (the shop closed mid-turn, a video that never answers) lets it
// go, so the shop never stays locked.
#pragma once

#include <functional>
#include <string>

#include "common/button_status.h"
#include "common/button_type.h"
#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/shop/shop_category_data.h"

namespace game {

class SCPage;

class ShopItemButton : public MonoBehaviour {
public:
    /// Videos a grant counts as watched, so a granted item is owned whatever its rule.
    static constexpr int kGrantedVideoCount = 20;
    /// A Money item's icon: the catalogue sprite "SChar" + (Id - 11), the name of a UI sprite.
    static constexpr const char* kMoneyIconKey = "SChar";
    static constexpr float kMoneyIconScale = 1.8f;

    Ref<Text> NameText;
    Ref<Image> IconImage;
    Ref<Image> IconBlackImage;
    Ref<Image> IconShadowImage;
    /// Keeps the icon's proportions; its object holds the icon's images.
    Ref<AspectRatioFitter> IconAspectRatioFitter;
    Ref<GameObject> IconContainer;
    Ref<GameObject> QuestionMarkContainer;
    Ref<GameObject> SelectedItemContainer;
    Ref<GameObject> ActivationLevelNumberInfoContainer;
    Ref<Text> ActivationLevelNumberInfoText;
    Ref<GameObject> RewarderInfoContainer;
    Ref<Text> RewardedWatchStatusText;
    Ref<GameObject> MoneyInfoContainer;
    Ref<Button> CurrentButton;
    Ref<Image> BackGround;
    Color ReadyForRvColor{1.f, 0.85f, 0.3f, 1.f};
    Color OpenedColor{0.55f, 0.85f, 0.45f, 1.f};

    int Id = 0;
    ButtonStatus CurrentButtonStatus = ButtonStatus::Locked;
    ButtonType CurrentButtonType = ButtonType::None;
    int PurchaseMoney = -1;
    Ref<SCPage> CurrentSCPage;
    int ActivationLevelCount = -1;
    int ActivationLevelNumber = 0;
    int ActivationRewardedCount = -1;
    Prefab PreviewGameObjectPrefab;

    bool IsOpen() const;
    void SetIsOpen(bool value);
    bool IsSold() const;
    void SetIsSold(bool value);
    int WatchedRVCount() const;
    void SetWatchedRVCount(int value);

    void OnEnable() override;
    void OnDisable() override;

    void Setup(const ShopItemData& currentShopItemData);
    void RefreshUI();
    void Click();
    /// Equips the item.
    void OpenButtonClick();
    void ClickWarningEffect(const std::string& _notificationText, bool CheckInternet);
    void RewardedCallback_ReadyForRV(bool obj);
    /// Owns the item the way every reward does: `IsOpen`, `IsSold` and a full video count.
    void Grant();
    /// Shows the item as owned and equipped (the page's key is the caller's).
    void ShowSelected();
    /// Takes the equipped mark away: status `Opened`.
    void ShowUnselected();

private:
    std::string Key(const char* prefix) const;
    void ApplyItemData(const ShopItemData& data);
    /// A Money item's icon comes from the catalogue, drawn larger; until it arrives the button
    /// has no type.
    void LoadMoneyIcon(const ShopItemData& data, const std::string& key);
    void RefreshStatus();
    void RefreshDisplay();
    void ShowRewardedVideo(const std::string& placement);
    void Shake(std::function<void()> onUpright);
    void ShowUnlocked();
    void HoldLock();
    void ReleaseLock();
    Routine ReleaseLockAfter(float seconds);
    static void SetShown(const Ref<GameObject>& part, bool shown);

    bool holdsLock_ = false;
};

}  // namespace game

/*
 * Runs a shop button from its item data to the end of a click. Setup copies the data in, for a
 * catalogue Money icon through an asynchronous load, and RefreshUI then derives the status from
 * the preference store and the saved level and shows the matching parts. Click takes the shop-wide
 * lock M_Shop::ButtonsLocked and branches on type and status into equipping, a warning wobble or a
 * rewarded video. Each of these paths gives the lock back itself, at its own moment. CurrentSCPage
 * has to be set before Setup, because the preference keys and the status depend on it.
 */
#include "meta/shop/shop_item_button.h"

#include <fmt/format.h>

#include "engine/assets/catalogue.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/io/player_prefs.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "meta/shop/m_shop.h"
#include "meta/shop/sc_page.h"
#include "shell/audio_groups.h"
#include "shell/kestrane.h"
#include "shell/m_events.h"
#include "shell/quellon_localizer.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

// The enum value is the index, so the strings must stand in the enum's order; an enumerator added
// without a string would read past the array.
const char* Name(ButtonType type) {
    static const char* const kNames[] = {"None", "Random", "LevelNumber", "Rewarded", "Money"};
    return kNames[static_cast<int>(type)];
}

const char* Name(ButtonStatus status) {
    static const char* const kNames[] = {"Locked", "ReadyForRV", "Opened", "Selected"};
    return kNames[static_cast<int>(status)];
}

// Falls back to level 1 without a user data manager, so the level test in RefreshStatus then
// compares 0 with the item's level.
int SavedLevel() {
    UserDataManager* user = UserDataManager::Singleton();
    return user != nullptr ? user->UserData.Progress.Level : 1;
}

}  // namespace

// Item 12 of the costume page gives "IsOpen_ShopCategoryData01_12". The key follows the current Id
// and page, so reading or writing a state before both are set touches another item's entry.
std::string ShopItemButton::Key(const char* prefix) const {
    return std::string(prefix) + (CurrentSCPage ? CurrentSCPage->PlayerPrefsName : "") + "_" +
           std::to_string(Id);
}

bool ShopItemButton::IsOpen() const {
    return PlayerPrefs::GetInt(Key("IsOpen_"), 0) == 1;
}
void ShopItemButton::SetIsOpen(bool value) {
    PlayerPrefs::SetInt(Key("IsOpen_"), value ? 1 : 0);
}
bool ShopItemButton::IsSold() const {
    return PlayerPrefs::GetInt(Key("IsSold_"), 0) == 1;
}
void ShopItemButton::SetIsSold(bool value) {
    PlayerPrefs::SetInt(Key("IsSold_"), value ? 1 : 0);
}
int ShopItemButton::WatchedRVCount() const {
    return PlayerPrefs::GetInt(Key("RVCount_"), 0);
}
void ShopItemButton::SetWatchedRVCount(int value) {
    PlayerPrefs::SetInt(Key("RVCount_"), value);
}

void ShopItemButton::OnEnable() {
    if (CurrentButton) CurrentButton->onClick.Add(this, &ShopItemButton::Click);
}

// Removing the listener here keeps a button that is shown again from handling one click twice.
void ShopItemButton::OnDisable() {
    if (CurrentButton) CurrentButton->onClick.Remove(this, &ShopItemButton::Click);
    ReleaseLock();
}

void ShopItemButton::Setup(const ShopItemData& currentShopItemData) {
    if (NameText) NameText->SetText(currentShopItemData.Name);
    // Item 12 looks for "SChar1", item 13 for "SChar2".
    const std::string moneyIcon = kMoneyIconKey + std::to_string(currentShopItemData.Id - 11);
    // Without a catalogue icon a Money item keeps its own, like any other item.
    if (currentShopItemData.ButtonType == ButtonType::Money && Catalogue::Contains(moneyIcon))
        LoadMoneyIcon(currentShopItemData, moneyIcon);
    else if (currentShopItemData.Icon.empty())
        Debug::LogError(currentShopItemData.Name + " objesinde icon boş");
    else
        ApplyItemData(currentShopItemData);
    RefreshUI();
}

void ShopItemButton::LoadMoneyIcon(const ShopItemData& data, const std::string& key) {
    // The answer may come after the button is destroyed and after the caller's data is gone, so
    // the callback holds a checked Ref and its own copy of the data. A null sprite leaves the
    // button as it was.
    Catalogue::LoadAsync<std::string>(
        key, [self = Ref<ShopItemButton>(this), data](const std::string* sprite) {
            if (!self || sprite == nullptr) return;
            ShopItemData loaded = data;
            loaded.Icon = *sprite;
            self->ApplyItemData(loaded);
            if (self->IconAspectRatioFitter)
                self->IconAspectRatioFitter->transform()->SetLocalScale(
                    {kMoneyIconScale, kMoneyIconScale, kMoneyIconScale});
        });
}

void ShopItemButton::ApplyItemData(const ShopItemData& data) {
    for (const Ref<Image>& image : {IconImage, IconShadowImage, IconBlackImage}) {
        if (!image) continue;
        image->sprite = data.Icon;
        // Only the main image takes the item's tint; the shadow and the black overlay keep their
        // own colours.
        if (image == IconImage) image->color = data.IconColor;
    }
    const Texture2D* sprite = Resources::Load<Texture2D>("Sprites/" + data.Icon);
    // The height check prevents a division by zero. A 200 by 100 sprite gives 2; when no texture
    // is found the previous ratio stays.
    if (IconAspectRatioFitter && sprite != nullptr && sprite->height() > 0)
        IconAspectRatioFitter->aspectRatio =
            static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    PurchaseMoney = data.PurchaseMoney;
    // Must be set before the lines below: the activation level is looked up by Id, and
    // WatchedRVCount builds its key from it. With the old Id the button would show another item's
    // progress.
    Id = data.Id;
    ActivationLevelCount = data.ActivationLevelCount;
    M_Shop* shop = M_Shop::I();
    ActivationLevelNumber = shop != nullptr ? shop->ActivationLevelNumberOf(Id) : 0;
    ActivationRewardedCount = data.ActivationRewardedCount;
    PreviewGameObjectPrefab = data.PreviewGameObjectPrefab;
    if (RewardedWatchStatusText)
        RewardedWatchStatusText->SetText(
            fmt::format("{}/{}", WatchedRVCount(), ActivationRewardedCount));
    CurrentButtonType = data.ButtonType;
}

// The status goes first because RefreshDisplay reads only the cached type and status, not the
// store.
void ShopItemButton::RefreshUI() {
    RefreshStatus();
    RefreshDisplay();
}

// Being equipped outranks the type's own rule. A null tint leaves the background colour as it is.
// This is not a pure read: for item 0 it can also write the page's equipped Id or the item's open
// flag.
void ShopItemButton::RefreshStatus() {
    if (CurrentButtonType == ButtonType::None || !CurrentSCPage) return;
    const int equipped = CurrentSCPage->SelectedItemIndex();
    const auto set = [this](ButtonStatus status, const Color* tint) {
        CurrentButtonStatus = status;
        if (tint != nullptr && BackGround) BackGround->color = *tint;
    };
    // Using >= lets the 20 videos stored by Grant satisfy a smaller requirement.
    const bool watchedAll = WatchedRVCount() >= ActivationRewardedCount;
    if (Id == equipped) {
        set(ButtonStatus::Selected, &OpenedColor);
    } else {
        switch (CurrentButtonType) {
            case ButtonType::Random:
                set(IsOpen() ? ButtonStatus::Opened : ButtonStatus::Locked,
                    IsOpen() ? &OpenedColor : nullptr);
                break;
            case ButtonType::LevelNumber:
                // An item with activation level 5 is still locked at saved level 5, since 4 < 5,
                // and passes at saved level 6. It then still needs its videos, if it asks for any.
                if (SavedLevel() - 1 < ActivationLevelNumber)
                    set(ButtonStatus::Locked, nullptr);
                else
                    set(watchedAll ? ButtonStatus::Opened : ButtonStatus::ReadyForRV,
                        watchedAll ? &OpenedColor : &ReadyForRvColor);
                break;
            case ButtonType::Rewarded:
                set(watchedAll ? ButtonStatus::Opened : ButtonStatus::ReadyForRV,
                    watchedAll ? &OpenedColor : &ReadyForRvColor);
                break;
            // Ownership is the sold flag here, not the open flag, and a locked Money item is
            // tinted like one that is ready for a video.
            case ButtonType::Money:
                set(IsSold() ? ButtonStatus::Opened : ButtonStatus::Locked,
                    IsSold() ? &OpenedColor : &ReadyForRvColor);
                break;
            case ButtonType::None:
                break;
        }
    }
    // The category's default item is always owned, and equipped while nothing else is.
    if (Id != 0 || (CurrentButtonStatus != ButtonStatus::Locked &&
                    CurrentButtonStatus != ButtonStatus::ReadyForRV))
        return;
    // Has to be worked out before the status is overwritten below, or the ready state it tests for
    // would be lost.
    const bool keepsReadyTint = CurrentButtonType == ButtonType::LevelNumber &&
                                CurrentButtonStatus == ButtonStatus::ReadyForRV;
    // With -1 stored, item 0 is written as the page's equipped item, so the next refresh finds it
    // through the ordinary Id comparison. With another item equipped it only becomes owned.
    if (equipped == -1) {
        CurrentSCPage->SetSelectedItemIndex(0);
        CurrentButtonStatus = ButtonStatus::Selected;
    } else {
        CurrentButtonStatus = ButtonStatus::Opened;
        SetIsOpen(true);
    }
    if (!keepsReadyTint && BackGround) BackGround->color = OpenedColor;
}

void ShopItemButton::SetShown(const Ref<GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// Starts by showing every part, then each branch hides what its state doesn't need, so nothing is
// left over from the previous state. Type None, or a pair without a branch, keeps all parts shown.
void ShopItemButton::RefreshDisplay() {
    const Ref<GameObject> name = NameText ? Ref<GameObject>(NameText->gameObject()) : nullptr;
    const Ref<GameObject> parts[] = {SelectedItemContainer,
                                     name,
                                     IconContainer,
                                     QuestionMarkContainer,
                                     ActivationLevelNumberInfoContainer,
                                     RewarderInfoContainer,
                                     MoneyInfoContainer};
    for (const Ref<GameObject>& part : parts) SetShown(part, true);
    const auto keepOnly = [&](std::initializer_list<Ref<GameObject>> kept) {
        for (const Ref<GameObject>& part : parts) {
            bool keep = false;
            for (const Ref<GameObject>& k : kept) keep = keep || (part && part == k);
            if (!keep) SetShown(part, false);
        }
    };
    // The black overlay is not among the parts: some branches hide it, and in the others, such as
    // a locked Money item, it stays as it was.
    const Ref<GameObject> black =
        IconBlackImage ? Ref<GameObject>(IconBlackImage->gameObject()) : nullptr;
    const ButtonType type = CurrentButtonType;
    const ButtonStatus status = CurrentButtonStatus;
    if (type == ButtonType::None) return;
    if (status == ButtonStatus::Selected) {
        keepOnly({IconContainer, SelectedItemContainer});
        SetShown(black, false);
    } else if (status == ButtonStatus::Opened) {
        keepOnly({IconContainer});
        SetShown(black, false);
    } else if (type == ButtonType::Random && status == ButtonStatus::Locked) {
        keepOnly({QuestionMarkContainer});
    } else if (type == ButtonType::LevelNumber && status == ButtonStatus::Locked) {
        keepOnly({QuestionMarkContainer, ActivationLevelNumberInfoContainer});
        if (ActivationLevelNumber < 0)
            Debug::LogError(" ActivationLevelCount belirlenmemiş");
        else if (ActivationLevelNumberInfoText)
            ActivationLevelNumberInfoText->SetText(std::to_string(ActivationLevelNumber));
    } else if (status == ButtonStatus::ReadyForRV &&
               (type == ButtonType::LevelNumber || type == ButtonType::Rewarded)) {
        keepOnly({IconContainer, RewarderInfoContainer});
        if (type == ButtonType::Rewarded) SetShown(black, false);
    } else if (type == ButtonType::Money && status == ButtonStatus::Locked) {
        keepOnly({IconContainer, MoneyInfoContainer});
    }
}

// Two flags are kept: the shared one stops clicks on all the buttons, and holdsLock_ remembers
// that this button is the one that set it.
void ShopItemButton::HoldLock() {
    M_Shop::ButtonsLocked = true;
    holdsLock_ = true;
}

// Does nothing unless this button holds the lock, so a late or repeated release can't free a lock
// that another button has taken since.
void ShopItemButton::ReleaseLock() {
    if (!holdsLock_) return;
    holdsLock_ = false;
    M_Shop::ButtonsLocked = false;
}

Routine ShopItemButton::ReleaseLockAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    ReleaseLock();
}

// Every branch has to lead to ReleaseLock: equipping does so after half a second, a warning at
// once, a video through its callback. A new branch that forgets it would block the shop's buttons
// until this one is disabled.
void ShopItemButton::Click() {
    if (M_Shop::ButtonsLocked) return;
    if (AudioGroups* audio = AudioGroups::singleton.Get()) audio->PlayButton(0.6f);
    HoldLock();
    Debug::Log(std::string(" Click  -  ") + Name(CurrentButtonType) + "  -  " +
               Name(CurrentButtonStatus));
    const ButtonType type = CurrentButtonType;
    const ButtonStatus status = CurrentButtonStatus;
    if (type == ButtonType::None) {
        ReleaseLock();
    } else if (status == ButtonStatus::Opened) {
        OpenButtonClick();
    } else if (type == ButtonType::Random && status == ButtonStatus::Locked) {
        ClickWarningEffect("Press random unlock button", false);
    } else if (type == ButtonType::LevelNumber && status == ButtonStatus::Locked) {
        const std::string level =
            ActivationLevelNumberInfoText ? ActivationLevelNumberInfoText->text() : "";
        // fmt::runtime is needed because the translated template isn't known at compile time. The
        // level comes from the label that RefreshDisplay filled.
        ClickWarningEffect(
            fmt::format(fmt::runtime(QuellonLocalizer::Localize("Available at Level \"{0}\"")),
                        level),
            false);
    } else if (type == ButtonType::LevelNumber && status == ButtonStatus::ReadyForRV) {
        ShowRewardedVideo("RV_ShopSkin");
    } else if (type == ButtonType::Rewarded && status == ButtonStatus::ReadyForRV) {
        ShowRewardedVideo("RV_Bricks");
    } else {
        ReleaseLock();  // equipped, a locked Money item, or a state its type can't reach
    }
}

// The lock stays held while the video runs; RewardedCallback_ReadyForRV takes over from there.
// Without a video or a connection the click ends as a warning instead.
void ShopItemButton::ShowRewardedVideo(const std::string& placement) {
    if (!Kestrane::IsRewardedVideoAvailable() || !M_Shop::ConnectionWorks()) {
        ClickWarningEffect("No video", true);
        return;
    }
    Ref<ShopItemButton> self(this);
    Kestrane::ShowRewardedVideo(
        [self](bool watched) {
            if (self) self->RewardedCallback_ReadyForRV(watched);
        },
        placement);
    if (M_Events* events = M_Events::I()) events->RewardedVideoShow(placement);
}

// With CheckInternet set, a missing connection replaces the given text. The lock is released while
// the wobble still runs, so another click can restart it; Shake kills the running tween first.
void ShopItemButton::ClickWarningEffect(const std::string& _notificationText, bool CheckInternet) {
    std::string text = _notificationText;
    if (CheckInternet && !M_Shop::ConnectionWorks()) text = "No Internet Connection";
    Shake([] {});
    if (M_Shop* shop = M_Shop::I()) shop->NotificationOpen(QuellonLocalizer::Localize(text));
    ReleaseLock();
}

// A 1 s wobble about z, then back upright; `onUpright` runs once the button stands still.
void ShopItemButton::Shake(std::function<void()> onUpright) {
    Ref<ShopItemButton> self(this);
    Tweens::Kill(transform());
    TransformTweens::ShakeRotation(transform(), 1.f, {0.f, 0.f, 5.f}, 100, 90.f, true)
        .OnComplete([self, onUpright = std::move(onUpright)] {
            if (!self) return;
            // The turn back is only started here; onUpright runs in the same step, without waiting
            // for its 0.1 s.
            TransformTweens::LocalRotate(self->transform(), Vector3::zero, 0.1f);
            onUpright();
        });
}

// Repaints directly, without reading the store. The video and money infos are not touched, which
// is why RewardedCallback_ReadyForRV hides its own.
void ShopItemButton::ShowSelected() {
    SetShown(SelectedItemContainer, true);
    SetShown(IconContainer, true);
    SetShown(QuestionMarkContainer, false);
    if (IconBlackImage) IconBlackImage->gameObject()->SetActive(false);
    if (BackGround) BackGround->color = OpenedColor;
    CurrentButtonStatus = ButtonStatus::Selected;
}

// The background needs no change, because Selected and Opened share OpenedColor.
void ShopItemButton::ShowUnselected() {
    SetShown(SelectedItemContainer, false);
    CurrentButtonStatus = ButtonStatus::Opened;
}

void ShopItemButton::OpenButtonClick() {
    if (!CurrentSCPage) return ReleaseLock();
    CurrentSCPage->Equip(*this);
    if (IconContainer) {
        Transform* icon = IconContainer->transform();
        Tweens::Kill(icon);
        // FastBeyond360 makes the icon go the full turn; by the shortest way, 360 degrees would be
        // no movement at all.
        TransformTweens::LocalRotate(icon, {0.f, 0.f, 360.f}, 0.5f, RotateMode::FastBeyond360)
            .SetEase(Ease::OutExpo);
    }
    // Matches the 0.5 s spin, so no other item can be clicked while the icon turns.
    StartCoroutine(ReleaseLockAfter(0.5f));
}

// Writes all three keys because the rules in RefreshStatus read different ones: Random the open
// flag, Money the sold flag, the video types the count. Only the store changes; the button looks
// the same until it is refreshed or shown as selected.
void ShopItemButton::Grant() {
    SetIsOpen(true);
    SetIsSold(true);
    SetWatchedRVCount(kGrantedVideoCount);
}

void ShopItemButton::RewardedCallback_ReadyForRV(bool obj) {
    if (!obj) {
        ClickWarningEffect("No reward", false);
        return;
    }
    const int count = WatchedRVCount() + 1;
    SetWatchedRVCount(count);
    // Testing for equality is enough, since RefreshStatus gives ReadyForRV only while the stored
    // count is below the requirement. With 3 needed, going from 1 to 2 shows "2/3" and leaves the
    // item ready for the next video; going from 2 to 3 unlocks it.
    if (count != ActivationRewardedCount) {
        if (RewardedWatchStatusText)
            RewardedWatchStatusText->SetText(fmt::format("{}/{}", count, ActivationRewardedCount));
        ReleaseLock();
        return;
    }
    SetShown(RewarderInfoContainer, false);
    if (CurrentSCPage) CurrentSCPage->Equip(*this);
    // Owned and stored at once; the equipped mark waits for the wobble to end.
    SetShown(SelectedItemContainer, false);
    Ref<ShopItemButton> self(this);
    Shake([self] {
        if (self) self->ShowUnlocked();
    });
}

// Last step of the video path, run from Shake. Earlier tweens on the icon are killed so that they
// don't mix with the two punches. If the button was disabled during the wobble, OnDisable has
// already given up the lock and the release here has no effect.
void ShopItemButton::ShowUnlocked() {
    SetShown(SelectedItemContainer, true);
    if (IconBlackImage) IconBlackImage->gameObject()->SetActive(false);
    if (IconContainer) {
        Transform* icon = IconContainer->transform();
        Tweens::Kill(icon);
        TransformTweens::PunchScale(icon, {0.2f, 0.2f, 0.2f}, 0.25f, 10, 1.f);
        TransformTweens::PunchRotation(icon, {0.f, 0.f, 45.f}, 0.25f, 10, 1.f);
    }
    if (CurrentSCPage) CurrentSCPage->CameraPaginationContainerRefresh();
    ReleaseLock();
}

}  // namespace game

/*
 * Runs a rewarded video from the click to the payout. While enabled, the component listens to its
 * button and to the ad availability event; that event and the video's answer both end in Refresh,
 * which recomputes whether the button is clickable. Click checks the connection, then
 * availability, and hands the ad a callback. Coins are paid only in that callback, when the video
 * was watched and a shop exists.
 */
#include "meta/shop/button_free_money.h"

#include "ads/m_ads.h"
#include "meta/shop/m_shop.h"
#include "shell/audio_groups.h"
#include "shell/audio_manager.h"
#include "shell/kestrane.h"
#include "shell/m_events.h"
#include "shell/quellon_localizer.h"
#include "shell/user_data_manager.h"

namespace game {

void ButtonFreeMoney::OnEnable() {
    if (CurrentButton) {
        CurrentButton->SetInteractable(true);
        CurrentButton->onClick.Add(this, &ButtonFreeMoney::Click);
    }
    M_Ads::OnRewardedAvaileableChanged.Add(this, &ButtonFreeMoney::RewardedAvaileableChanged);
    Refresh();
}

void ButtonFreeMoney::OnDisable() {
    if (CurrentButton) CurrentButton->onClick.Remove(this, &ButtonFreeMoney::Click);
    M_Ads::OnRewardedAvaileableChanged.Remove(this, &ButtonFreeMoney::RewardedAvaileableChanged);
}

void ButtonFreeMoney::Refresh() {
    if (RewardMoneyText) RewardMoneyText->SetText("+" + std::to_string(RewardMoney));
    if (CurrentButton) CurrentButton->SetInteractable(Kestrane::IsRewardedVideoAvailable());
}

void ButtonFreeMoney::Click() {
    M_Shop* shop = M_Shop::I();
    if (!M_Shop::ConnectionWorks()) {
        if (shop != nullptr)
            shop->NotificationOpen(QuellonLocalizer::Localize("No Internet Connection"));
        return;
    }
    if (AudioGroups* audio = AudioGroups::singleton.Get()) audio->PlayButton(0.6f);
    if (!Kestrane::IsRewardedVideoAvailable()) return;
    if (CurrentButton) CurrentButton->SetInteractable(false);
    // The answer can arrive after this component is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    Ref<ButtonFreeMoney> self(this);
    Kestrane::ShowRewardedVideo(
        [self](bool watched) {
            if (self) self->RewardedVideoCallBack(watched);
        },
        "RW_FreeMoney");
    if (M_Events* events = M_Events::I()) events->RewardedVideoShow("RW_FreeMoney");
}

void ButtonFreeMoney::RewardedVideoCallBack(bool _watch) {
    M_Shop* shop = M_Shop::I();
    if (_watch && shop != nullptr) {
        if (AudioManager* audio = AudioManager::Singleton.Get())
            audio->Play(AudioType::CoinCollected, false, 0.f, 1.f);
        // The balance is read before AddMoney changes it, so the counter starts at the old value:
        // 1000 coins and the default reward count from 1000 to 1250.
        const int before = shop->Money();
        const int after = UserDataManager::ClampedAdd(before, static_cast<int64_t>(RewardMoney));
        shop->MoneyCounterAnimation(before, after, transform()->position());
        shop->AddMoney(RewardMoney);
    } else if (shop != nullptr) {
        shop->NotificationOpen(QuellonLocalizer::Localize("Video not finished"));
    }
    Refresh();
}

}  // namespace game

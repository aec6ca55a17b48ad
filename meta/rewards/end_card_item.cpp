/*
 * Turns clicks on one reward card into calls on the parent EndCardItemSelection, and pays out what
 * that screen dealt to the card. A face click reports the card's slot to Pick; the prize comes
 * later, through GivePrice, which the screen starts for the chosen card and a video or
 * interstitial callback starts for the others. Each payment ends in CardPaid, which lets the
 * screen count.
 */
#include "meta/rewards/end_card_item.h"

#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "meta/rewards/end_card_item_selection.h"
#include "meta/rewards/money_counter.h"
#include "meta/rewards/reward_candidates.h"
#include "meta/shop/shop_item_button.h"
#include "shell/audio_manager.h"
#include "shell/kestrane.h"
#include "shell/user_data_manager.h"

namespace game {
namespace {

constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void EndCardItem::Start() {
    EndCardItemSelection = GetComponentInParent<game::EndCardItemSelection>();
    if (CardButton) CardButton->OnClickEvent.Add(this, &EndCardItem::OnCardClick);
    if (FreeButton) {
        // Live only once the pick has laid the cards out under their prices.
        FreeButton->Enable = false;
        FreeButton->OnClickEvent.Add(this, &EndCardItem::OnFreeClick);
    }
}

void EndCardItem::OnCardClick() {
    if (!EndCardItemSelection) return;
    for (size_t i = 0; i < EndCardItemSelection->EndCardItems.size(); ++i)
        if (EndCardItemSelection->EndCardItems[i].Get() == this)
            EndCardItemSelection->Pick(static_cast<int>(i));
}

// The button is disabled before an ad is requested, so a second tap cannot request another. The
// callbacks hold a Ref and test it, since the card may be gone when the ad ends.
void EndCardItem::OnFreeClick() {
    if (FreeButton) {
        FreeButton->SetEnabled(false);
        TransformTweens::Scale(FreeButton->transform(), 0.f, kShrinkSeconds);
    }
    Ref<EndCardItem> self(this);
    if (Kestrane::IsRewardedVideoAvailable()) {
        Kestrane::ShowRewardedVideo(
            [self](bool watched) {
                if (watched && self) self->StartPay();
            },
            kRewardedPlacement);
    } else if (Kestrane::IsInterstitialAvailable()) {
        Kestrane::ShowInterstitial(
            [self] {
                if (self) self->StartPay();
            },
            false, kInterstitialPlacement);
    }
    if (Animator) Animator->SetBool("Select", true);
}

void EndCardItem::StartPay() {
    StartCoroutine(GivePrice());
}

Routine EndCardItem::GivePrice() {
    // Set before the first suspension, so a second call returns without paying or counting twice.
    if (paid_) co_return;
    paid_ = true;
    if (RewardType == game::RewardType::Item) {
        if (item) RewardCandidates::Grant(*item);
    } else {
        if (AudioManager* audio = AudioManager::Singleton.Get())
            audio->Play(AudioType::CoinCollected);
        const UserDataManager* data = UserDataManager::Singleton();
        // Read before Pay adds the coins, so the counter rolls from the old total: 500 with a 300
        // card runs 500 to 800.
        const int before = data != nullptr ? data->UserData.Progress.Money : 0;
        const int coins = Coins(RewardType);
        if (EndCardItemSelection)
            EndCardItemSelection->MoneyCounterAnimation(
                before, UserDataManager::ClampedAdd(before, coins), transform()->position());
        MoneyCounter::Pay(coins);
    }
    co_await NextFrame();
    if (EndCardItemSelection) EndCardItemSelection->CardPaid();
}

}  // namespace game

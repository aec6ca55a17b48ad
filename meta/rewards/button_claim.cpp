/*
 * Splits a claim around a rewarded video: the click locks the button and stops the page, and the
 * callback of a watched video pays. The full variant overrides only the two page calls, so both
 * kinds share the video flow, the sound and the bonus item.
 */
#include "meta/rewards/button_claim.h"

#include "common/ab.h"
#include "engine/core/game_object.h"
#include "meta/rewards/button_extra_reward.h"
#include "meta/rewards/rewarded_click.h"
#include "meta/rewards/unlock_system.h"
#include "shell/audio_manager.h"
#include "shell/m_ab.h"

namespace game {
namespace {

bool ExtraRewardsOn() {
    M_AB* ab = M_AB::Singleton();
    return ab != nullptr && ab->CurrentABCheck(AB::ExtraRewards);
}

}  // namespace

void ButtonClaim::OnEnable() {
    UnlockPageButton::OnEnable();
    // Activating the widget runs its own OnEnable, which picks an item or hides the widget again
    // when there is no candidate.
    if (Extra && ExtraRewardsOn()) Extra->gameObject()->SetActive(true);
}

void ButtonClaim::OnClick() {
    RewardedClick(
        "RV_Claim",
        [this] {
            SetInteractable(false);
            if (UnlockSystem* page = Page()) StopOnPage(*page);
        },
        [self = Ref<ButtonClaim>(this)](bool watched) {
            if (self) self->RewardedVideoCallBack(watched);
        });
}

void ButtonClaim::RewardedVideoCallBack(bool watched) {
    if (!watched) return;
    // GivePrice does nothing when the widget holds no item, so an empty one needs no check here.
    if (Extra && ExtraRewardsOn()) Extra->GivePrice();
    if (AudioManager* audio = AudioManager::Singleton.Get()) audio->Play(AudioType::CoinCollected);
    if (UnlockSystem* page = Page()) PayOnPage(*page);
}

void ButtonClaim::StopOnPage(UnlockSystem& page) const {
    page.ClaimRewardedClick();
}

void ButtonClaim::PayOnPage(UnlockSystem& page) const {
    page.ClaimRewardedWatched();
}

void ButtonClaimFull::StopOnPage(UnlockSystem& page) const {
    page.ClaimFullRewardedClick();
}

void ButtonClaimFull::PayOnPage(UnlockSystem& page) const {
    page.ClaimFullRewardedWatched();
}

}  // namespace game

/*
 * Locks the button around a rewarded video and passes the claim to the unlock page only if the
 * video was watched and the button still exists.
 */
#include "meta/rewards/button_claim_skin.h"

#include "meta/rewards/rewarded_click.h"
#include "meta/rewards/unlock_system.h"

namespace game {

void ButtonClaimSkin::OnClick() {
    RewardedClick(
        "RV_ClaimSkin_Unlock", [this] { SetInteractable(false); },
        [self = Ref<ButtonClaimSkin>(this)](bool watched) {
            if (self) self->RewardedVideoCallBack(watched);
        });
}

void ButtonClaimSkin::RewardedVideoCallBack(bool watched) {
    if (!watched) return;
    if (UnlockSystem* page = Page()) page->ClaimSkinRewardedWatched();
}

}  // namespace game

/*
 * Locks the button, then tells the unlock page that the costume is declined.
 */
#include "meta/rewards/button_lose_it_skin.h"

#include "meta/rewards/unlock_system.h"

namespace game {

void ButtonLoseItSkin::OnClick() {
    SetInteractable(false);
    if (UnlockSystem* page = Page()) page->ClickLoseItSkin();
}

}  // namespace game

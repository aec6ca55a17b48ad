// The skin-unlock page's scene data: its canvas on the page object (inside the long-lived shop
// tree), the three variants with their bars, captions and buttons, the money display and the coin
// area, laid out on the 1080x1920 portrait reference. The claim buttons are the progress and full
// variants' "CLAIM"; "NEXT" (ButtonNextLevel) on either leads on without a video.
#pragma once

#include "engine/core/transform.h"
#include "scenes/ui_kit.h"

namespace game {
class ButtonExtraReward;
class UnlockSystem;
}  // namespace game

namespace scenes {

void BuildUnlockPage(game::UnlockSystem& page);
/// The bonus item widget (hidden until a rewarded screen shows it): a badge with the item's icon.
game::ButtonExtraReward* BuildExtraReward(engine::Transform* parent, const Place& place);

}  // namespace scenes

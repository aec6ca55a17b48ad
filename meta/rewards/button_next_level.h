// ButtonNextLevel: leaves the skin-unlock page for the next screen of the level-end chain: the
// reward cards when the saved level mod 6 is 0 or 4, otherwise the ranking leaderboard, or the
// next match straight away after the tutorial level. Pressed once per showing.
#pragma once

#include "common/prelude.h"
#include "engine/core/routine.h"
#include "meta/rewards/unlock_page_button.h"

namespace game {

class ButtonNextLevel : public UnlockPageButton {
public:
    /// True for the saved levels after which the reward cards come.
    static bool RewardCardsFollow(int savedLevel) {
        return savedLevel % 6 == 0 || savedLevel % 6 == 4;
    }

protected:
    void OnClick() override;

private:
    Routine Next();
};

}  // namespace game

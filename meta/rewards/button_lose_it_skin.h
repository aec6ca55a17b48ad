// ButtonLoseItSkin: declines the just completed costume; the page reopens in its progress state.
#pragma once

#include "common/prelude.h"
#include "meta/rewards/unlock_page_button.h"

namespace game {

class ButtonLoseItSkin : public UnlockPageButton {
protected:
    void OnClick() override;
};

}  // namespace game

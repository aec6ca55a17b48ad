// ButtonShopOpen: opens the shop. Enabling makes its button clickable again, so a shop closed
// while its slide still ran can always be opened once more.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game {

class ButtonShopOpen : public MonoBehaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Click();

private:
    Ref<Button> currentButton;
};

}  // namespace game

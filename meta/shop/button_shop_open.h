// ButtonShopOpen: opens the shop. Its button is clickable again whenever it is enabled and once
// the shop is hidden again, so a shop closed while its slide still ran can always be reopened,
// also from a menu that stays on screen under the shop.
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
    void Update() override;
    void Click();

private:
    Ref<Button> currentButton;
};

}  // namespace game

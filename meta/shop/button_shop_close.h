// ButtonShopClose: closes the shop.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game {

class ButtonShopClose : public MonoBehaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Click();

private:
    // Looked up in Awake; it stays empty when the object has no Button, so each use tests it
    // first.
    Ref<Button> currentButton;
};

}  // namespace game

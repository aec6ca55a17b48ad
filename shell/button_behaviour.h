// ButtonBehaviour: base of components that handle a standard UI button's click in a virtual
// call. While the component is enabled `CurrentButtonOnClick` (the most derived one) is the
// button's only click listener; enabling and disabling clear every other listener.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game {

class ButtonBehaviour : public MonoBehaviour {
public:
    /// The button on the same object unless scene data sets another.
    Ref<Button> currentButton;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnEnableVirtual() {}
    virtual void OnDisableVirtual() {}
    virtual void CurrentButtonOnClick() {}

private:
    /// The button's click event with every listener removed, or nullptr without a button.
    Event<>* ClearedClickEvent();
};

}  // namespace game

// UnlockPageButton: the base of the skin-unlock page's buttons. Each wraps a standard UI button,
// which it makes interactable and listens to while enabled, pops in when enabled and plays the
// button sound itself (volume 0.6) on every click.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game {

class UnlockSystem;

class UnlockPageButton : public MonoBehaviour {
public:
    static constexpr float kClickVolume = 0.6f;

    Ref<Button> CurrentButton;
    float OpeningDelay = 0.f;

    void OnEnable() override;
    void OnDisable() override;
    void Click();

protected:
    enum class PopIn { Pulsing, Plain };
    virtual PopIn Style() const { return PopIn::Plain; }
    virtual float Delay() const { return OpeningDelay; }
    virtual void OnClick() = 0;
    void SetInteractable(bool value);
    static UnlockSystem* Page();

private:
    void StartPopIn();
};

}  // namespace game

// TournamentPageButton: a button of the tournament page over a UI button (`CurrentButton`, the
// object's own by default). Its click handler is on while it is enabled; every click plays the
// button sound at volume 0.6 first, then does the button's own work on the tournament.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game {

class M_Tournament;

class TournamentPageButton : public MonoBehaviour {
public:
    Ref<Button> CurrentButton;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Click();

protected:
    virtual void OnClick(M_Tournament& tournament) = 0;
};

}  // namespace game

// ButtonDisabler: when the object starts, enables its continue button's component and hides the
// button's object; the tap-to-continue caption keeps its scene state.
#pragma once

#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class ButtonDisabler : public MonoBehaviour {
public:
    Ref<Button> button;
    Ref<Text> TaptoContinue;

    void Start() override {
        if (!button) return;
        button->SetEnabled(true);
        button->gameObject()->SetActive(false);
    }
};

}  // namespace game

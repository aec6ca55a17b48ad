// CardObject: one card of the question panel. When created it notes its anchored position and
// sends its button's click to the panel above it (`QuestionCanvasController::SelectButton`).
#pragma once

#include "common/collectabletype.h"
#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/button_base.h"

namespace game {

class CardObject : public MonoBehaviour {
public:
    Ref<Image> image;
    /// The power-up the dealt card grants.
    Collectabletype type = Collectabletype::Health;
    Ref<ButtonBase> button;
    /// The card's name line; may be empty.
    Ref<Text> caption;
    /// The anchored position it was created at (z 0).
    Vector3 initialPos;

    void Awake() override;
};

}  // namespace game

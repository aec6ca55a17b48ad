// PressableButton: the selectable button of the screens' plates. Its state tint (pressed,
// disabled) reaches the plate's caption and icons too, so a button that can't be pressed dims as a
// whole and a press shows on all of it.
#pragma once

#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class RectTransform;
class Selectable;
}  // namespace engine

namespace game {
class ButtonBase;
}  // namespace game

namespace scenes {

/// Adds the button to `rect`, whose Image is its target graphic.
engine::Button* PressableButton(engine::RectTransform* rect);

/// Gives a game button the disabled tint, over its caption too, whenever it can't be pressed
/// (switched off or not `Enable`d).
class DisabledTint : public engine::MonoBehaviour {
public:
    static DisabledTint* Fit(game::ButtonBase& button);
    void Update() override;

    engine::Ref<game::ButtonBase> button;
    engine::Ref<engine::Selectable> selectable;
};

}  // namespace scenes

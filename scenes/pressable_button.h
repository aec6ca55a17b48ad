// PressableButton: the selectable button of the screens' plates. Its state tint (pressed,
// disabled) reaches the plate's caption and icons too, so a button that can't be pressed dims as a
// whole and a press shows on all of it.
#pragma once

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace scenes {

/// Adds the button to `rect`, whose Image is its target graphic.
engine::Button* PressableButton(engine::RectTransform* rect);

}  // namespace scenes

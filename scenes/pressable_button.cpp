#include "scenes/pressable_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace scenes {

engine::Button* PressableButton(engine::RectTransform* rect) {
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->tintChildren = true;
    return button;
}

}  // namespace scenes

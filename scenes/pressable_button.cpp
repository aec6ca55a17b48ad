/*
 * Adds press and disabled tints that spread to a button's children. `PressableButton` makes a new
 * engine button, while `DisabledTint` follows a game button's state frame by frame.
 */
#include "scenes/pressable_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "shell/button_base.h"

namespace scenes {

engine::Button* PressableButton(engine::RectTransform* rect) {
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->tintChildren = true;
    return button;
}

DisabledTint* DisabledTint::Fit(game::ButtonBase& button) {
    engine::GameObject* object = button.gameObject();
    auto* tint = object->AddComponent<DisabledTint>();
    tint->button = &button;
    tint->selectable = object->AddComponent<engine::Selectable>();
    tint->selectable->tintChildren = true;
    // Applied at once, so a button that starts disabled is dimmed before its first frame.
    tint->Update();
    return tint;
}

void DisabledTint::Update() {
    if (!selectable) return;
    const bool live = button && button->enabled() && button->Enable;
    // Writes on a change only; a destroyed button counts as not pressable.
    if (selectable->interactable() != live) selectable->SetInteractable(live);
}

}  // namespace scenes

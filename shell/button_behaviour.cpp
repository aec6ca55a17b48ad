/*
 * Enabling the component wipes the button's click listeners and adds one that forwards to the
 * virtual handler; disabling wipes them again.
 */
#include "shell/button_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

void ButtonBehaviour::Awake() {
    if (!currentButton) currentButton = GetComponent<Button>();
}

void ButtonBehaviour::OnEnable() {
    if (Event<>* click = ClearedClickEvent())
        click->Add(this, &ButtonBehaviour::CurrentButtonOnClick);
    else
        Debug::LogError("ButtonBehaviour on " + name() +
                        " has no button: add a Button to its object or set currentButton");
    // Runs even when no button was found, so overrides can't rely on one.
    OnEnableVirtual();
}

void ButtonBehaviour::OnDisable() {
    ClearedClickEvent();
    OnDisableVirtual();
}

Event<>* ButtonBehaviour::ClearedClickEvent() {
    Button* button = currentButton.Get();
    if (button == nullptr) return nullptr;
    // Clearing before each add keeps repeated enables from stacking handlers.
    button->onClick.Clear();
    return &button->onClick;
}

}  // namespace game

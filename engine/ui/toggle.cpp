/*
 * Switches an on/off state and keeps its mark and its group in step. Both setters and the click go
 * through one private method, which may refuse to switch off.
 */
#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    ToggleGroup* owner = group_.Get();
    if (!value && owner && !owner->allowSwitchOff && owner->IsOnlyToggleOn(*this) &&
        isActiveAndEnabled())
        return;
    // Stored before the group is told, because the group then turns the others off and each of
    // them asks whether it is the only one on. With this toggle already on the count is 2, so the
    // old one may go off.
    isOn_ = value;
    ShowMark();
    if (value && owner && isActiveAndEnabled()) owner->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(value);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.Get() == group) return;
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
    group_ = group;
    if (group != nullptr && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* owner = group_.Get()) owner->RegisterToggle(*this);
    ShowMark();
}

void Toggle::OnDisable() {
    if (ToggleGroup* owner = group_.Get()) owner->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::ShowMark() {
    if (Graphic* mark = graphic.Get()) mark->tint.a = isOn_ ? 1.f : 0.f;
}

}  // namespace engine

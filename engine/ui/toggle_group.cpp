/*
 * Holds the enabled toggles and keeps one on by turning the others off through their own setters,
 * which call back into the group to ask whether they may go off.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    auto it = std::find_if(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
    return it == toggles_.end() ? nullptr : *it;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff;
    // Lifted for the loop, because an enabled toggle refuses to go off while it is the only one on
    // and this is false. The earlier value is put back afterwards.
    allowSwitchOff = true;
    for (std::size_t i = 0; i < toggles_.size(); ++i) {
        if (sendCallback)
            toggles_[i]->SetIsOn(false);
        else
            toggles_[i]->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::Start() {
    if (!allowSwitchOff && !toggles_.empty() && !AnyTogglesOn()) toggles_.front()->SetIsOn(true);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
        toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Walked by index with the size read afresh, since a callback may register another toggle and
    // a growing vector would invalidate iterators.
    for (std::size_t i = 0; i < toggles_.size(); ++i) {
        Toggle* other = toggles_[i];
        if (other == &toggle || !other->isOn()) continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::IsOnlyToggleOn(const Toggle& toggle) const {
    return toggle.isOn() && std::count_if(toggles_.begin(), toggles_.end(),
                                          [](Toggle* t) { return t->isOn(); }) == 1;
}

}  // namespace engine

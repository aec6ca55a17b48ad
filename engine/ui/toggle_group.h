// ToggleGroup: at most one of its toggles is on. Toggles join with `Toggle::SetGroup` and count
// while they are enabled. Turning one on turns the others off (each raising its own
// onValueChanged). Without `allowSwitchOff` the toggle that is on cannot be turned off directly,
// and at Start the first toggle is turned on when none is.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    /// The toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;
    /// Turns every toggle off, even without allowSwitchOff.
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    void Start() override;

private:
    friend class Toggle;
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool sendCallback);
    bool IsOnlyToggleOn(const Toggle& toggle) const;

    std::vector<Toggle*> toggles_;  // the enabled members; they leave in their OnDisable
};

}  // namespace engine

// Toggle: an on/off switch flipped by a click, optionally one of a ToggleGroup.
//
// `onValueChanged` fires once per actual change (not for SetIsOnWithoutNotify). The mark graphic
// (`graphic`) shows while on: its tint alpha is 1 when on and 0 when off. In a group that does not
// allow switching off, clicking the toggle that is on leaves it on.
#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    /// The check mark (not owned; may be empty).
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void ShowMark();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine

// LayoutController: the base of components that place or size RectTransforms (layout groups,
// aspect-ratio fitter). They rebuild only when something they depend on changed: SetDirty (called
// by child RectTransforms when they change, appear or go), a change of their public fields, or a
// change of the rects they watch. The UI registry asks them once per refresh, parents first.
//
// Reordering children (SetSiblingIndex) is not noticed: call SetDirty after it.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class RectTransform;

class LayoutController : public Behaviour {
public:
    /// Ignored while this controller is applying its own layout.
    void SetDirty() {
        if (!applying_) dirty_ = true;
    }
    bool NeedsRebuild();
    /// Applies the layout now.
    void Rebuild();

    RectTransform* rectTransform() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Apply() = 0;
    /// True (once) when the public settings differ from those last applied.
    virtual bool ConsumeSettingsChange() = 0;
    /// Changes whenever an input of the layout outside the settings changes.
    virtual uint64_t Watermark() const = 0;

private:
    bool dirty_ = true;
    bool applying_ = false;
    uint64_t watermark_ = 0;
};

}  // namespace engine

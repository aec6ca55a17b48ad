/*
 * Decides when a layout is stale and runs it, leaving the arranging to Apply in the derived class.
 * Enabling marks it dirty and registers it with the UI registry; disabling removes it.
 */
#include "engine/ui/layout_controller.h"

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registry.h"

namespace engine {

bool LayoutController::NeedsRebuild() {
    // Called before the || chain so that short-circuiting on dirty_ cannot leave the settings
    // change pending for another rebuild.
    const bool settingsChanged = ConsumeSettingsChange();
    return dirty_ || settingsChanged || Watermark() != watermark_;
}

void LayoutController::Rebuild() {
    applying_ = true;
    Apply();
    applying_ = false;
    dirty_ = false;
    // Taken after Apply, so changes the layout itself caused do not count as new input.
    watermark_ = Watermark();
}

RectTransform* LayoutController::rectTransform() const {
    return RectTransformOf(this);
}

void LayoutController::OnEnable() {
    dirty_ = true;
    Engine::Instance().Service<UiRegistry>().Add(this);
}

void LayoutController::OnDisable() {
    Engine::Instance().Service<UiRegistry>().Remove(this);
}

}  // namespace engine

// AspectRatioFitter: sizes its own RectTransform to `aspectRatio` (width / height).
//
// WidthControlsHeight / HeightControlsWidth keep one side and set the other; FitInParent and
// EnvelopeParent stretch the rect over the parent's, as large as fits inside it or as small as
// covers it. It re-applies when its settings, its parent's rect or its own rect change.
#pragma once

#include "engine/ui/layout_controller.h"

namespace engine {

class AspectRatioFitter : public LayoutController {
public:
    enum class AspectMode {
        None,
        WidthControlsHeight,
        HeightControlsWidth,
        FitInParent,
        EnvelopeParent
    };

    AspectMode aspectMode = AspectMode::None;
    /// Width / height. [Limit: > 0]
    float aspectRatio = 1.f;

private:
    void Apply() override;
    bool ConsumeSettingsChange() override;
    uint64_t Watermark() const override;

    AspectMode appliedMode_ = AspectMode::None;
    float appliedRatio_ = 1.f;
};

}  // namespace engine

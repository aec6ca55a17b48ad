/*
 * Works out a rect's size from an aspect ratio and writes it to the RectTransform.
 * ConsumeSettingsChange and Watermark are the two change signals, one for the public fields and
 * one for the layout versions of the rect and its parent, while Apply does the sizing.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include "engine/ui/rect_transform.h"

namespace engine {

bool AspectRatioFitter::ConsumeSettingsChange() {
    // Compares with the settings last reported, then stores the new ones, so a change is reported
    // once and the next call returns false.
    if (aspectMode == appliedMode_ && aspectRatio == appliedRatio_) return false;
    appliedMode_ = aspectMode;
    appliedRatio_ = aspectRatio;
    return true;
}

uint64_t AspectRatioFitter::Watermark() const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return 0;
    const auto* parent = dynamic_cast<const RectTransform*>(rect->parent());
    const uint64_t parentVersion = parent ? parent->layoutVersion() : 0;
    // The parent's version fills the high half and the rect's own the low half, so a step in
    // either changes the result: versions 3 and 5 give 3 * 2^32 + 5. The parent's is held in 64
    // bits because a 32-bit value couldn't be shifted that far.
    return parentVersion << 32 | rect->layoutVersion();
}

void AspectRatioFitter::Apply() {
    RectTransform* rect = rectTransform();
    // The ratio is a divisor below, so zero and negative values leave the rect as it is.
    if (rect == nullptr || aspectRatio <= 0.f) return;
    using Axis = RectTransform::Axis;
    const Vector2 size = rect->rect().size();
    switch (aspectMode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            rect->SetSizeWithCurrentAnchors(Axis::Vertical, size.x / aspectRatio);
            return;
        case AspectMode::HeightControlsWidth:
            rect->SetSizeWithCurrentAnchors(Axis::Horizontal, size.y * aspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent:
            break;
    }
    const auto* parent = dynamic_cast<const RectTransform*>(rect->parent());
    if (parent == nullptr) return;
    const Vector2 parentSize = parent->rect().size();
    const bool fit = aspectMode == AspectMode::FitInParent;
    // The comparison asks whether a rect of full parent height is narrower than the parent; `!=
    // fit` flips the answer for fitting. With a 200x100 parent and ratio 1, 100 < 200 holds, so
    // FitInParent uses the height (100x100) and EnvelopeParent the width (200x200).
    const bool limitedByWidth = (parentSize.y * aspectRatio < parentSize.x) != fit;
    const Vector2 wanted = limitedByWidth ? Vector2(parentSize.x, parentSize.x / aspectRatio)
                                          : Vector2(parentSize.y * aspectRatio, parentSize.y);
    rect->SetAnchors(Vector2::zero, Vector2::one);
    rect->SetAnchoredPosition(Vector2::zero);
    // With anchors at the parent's corners, the size delta is the difference from the parent's
    // size: 100x100 in a 200x100 parent needs (-100, 0).
    rect->SetSizeDelta(wanted - parentSize);
}

}  // namespace engine

/*
 * Lays children out in two independent passes, along the row or column and then across it, both
 * fed by SizeOf. The main pass may first resize the group itself, so the free space is measured
 * only after that.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// The settings are public fields, so changes are found by comparing with the last applied copy.
// Each change is reported once.
bool HorizontalOrVerticalLayoutGroup::ConsumeSettingsChange() {
    const auto& now = static_cast<const HorizontalOrVerticalLayoutSettings&>(*this);
    if (now == applied_) return false;
    applied_ = now;
    return true;
}

HorizontalOrVerticalLayoutGroup::ChildSize HorizontalOrVerticalLayoutGroup::SizeOf(
    const RectTransform& child, int axis) const {
    // Force expand is a floor, not an addition: a flexible weight of 0.5 becomes 1, while 3 stays
    // 3.
    const float flexibleFloor = ForceExpand(axis) ? 1.f : 0.f;
    if (!Controls(axis)) {
        const float size = child.rect().size()[axis];
        return {size, size, flexibleFloor};
    }
    const auto* element = child.GetComponent<LayoutElement>();
    auto pick = [&](float horizontal, float vertical) {
        return element && element->enabled() ? std::max(axis == 0 ? horizontal : vertical, 0.f)
                                             : 0.f;
    };
    const float min = element ? pick(element->minWidth, element->minHeight) : 0.f;
    // Preferred never falls below min: min 50 with preferred 30 gives 50. A disabled LayoutElement
    // or negative values count as 0.
    const float preferred =
        std::max(min, element ? pick(element->preferredWidth, element->preferredHeight) : 0.f);
    const float flexible = element ? pick(element->flexibleWidth, element->flexibleHeight) : 0.f;
    return {min, preferred, std::max(flexible, flexibleFloor)};
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    if (reverseArrangement) std::reverse(children_.begin(), children_.end());
    ArrangeMainAxis();
    ArrangeCrossAxis();
}

void HorizontalOrVerticalLayoutGroup::ArrangeMainAxis() {
    // The max keeps the unsigned count from wrapping below zero when there are no children.
    float total = spacing * static_cast<float>(std::max<std::size_t>(children_.size(), 1) - 1);
    float totalFlexible = 0.f;
    for (const RectTransform* child : children_) {
        const ChildSize size = SizeOf(*child, axis_);
        total += size.preferred;
        totalFlexible += size.flexible;
    }
    if (fitToContent) FitToContent(total);
    const float leftover = InnerSize(axis_) - total;
    const bool share = leftover > 0.f && totalFlexible > 0.f;
    float position = share ? StartOffset(axis_, InnerSize(axis_)) : StartOffset(axis_, total);
    for (RectTransform* child : children_) {
        const ChildSize size = SizeOf(*child, axis_);
        // With an inner size of 410, spacing 10, two children preferring 100 and weights 1 and 3,
        // the leftover is 200. The slots become 150 and 250, the second starts 160 after the
        // first, and the row ends at 410.
        const float slot =
            size.preferred + (share ? leftover * size.flexible / totalFlexible : 0.f);
        if (Controls(axis_)) {
            SetChildAlongAxis(*child, axis_, position, slot);
        } else {
            // The child keeps its own size and only moves within the slot. Writing the slot as its
            // size would make the next layout read that as the child's size.
            const float offset = (slot - size.preferred) * Alignment(axis_);
            SetChildAlongAxis(*child, axis_, position + offset, size.preferred);
        }
        position += slot + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::FitToContent(float total) {
    RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    const float wanted = total + (axis_ == 0 ? padding.horizontal() : padding.vertical());
    Vector2 sizeDelta = rect->sizeDelta();
    // Adds the difference because sizeDelta equals the size only when the anchors coincide. A rect
    // 300 long with sizeDelta -20 that wants 360 ends at 40.
    sizeDelta[axis_] += wanted - rect->rect().size()[axis_];
    rect->SetSizeDelta(sizeDelta);
}

void HorizontalOrVerticalLayoutGroup::ArrangeCrossAxis() {
    const int cross = 1 - axis_;
    const float inner = InnerSize(cross);
    for (RectTransform* child : children_) {
        const ChildSize size = SizeOf(*child, cross);
        float extent = size.preferred;
        // The minimum wins over the inner size: with 200 available, a preferred 260 is cut to 200,
        // but a min of 240 overflows at 240.
        if (Controls(cross))
            extent = std::max(size.min, size.flexible > 0.f ? inner : std::min(inner, extent));
        SetChildAlongAxis(*child, cross, StartOffset(cross, extent), extent);
    }
}

}  // namespace engine

/*
 * Collects the children that take part in a layout and gives derived groups the arithmetic to
 * place them. Apply refills children_ from the hierarchy and then calls Arrange, which can use
 * InnerSize, StartOffset and SetChildAlongAxis one axis at a time.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutGroup::Apply() {
    children_.clear();
    for (Transform* child : transform()->children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (rect == nullptr || !child->gameObject()->activeInHierarchy()) continue;
        const auto* element = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement has no say, so its child is placed despite ignoreLayout.
        if (element != nullptr && element->enabled() && element->ignoreLayout) continue;
        children_.push_back(rect);
    }
    Arrange();
}

// Own size and the number of children: a resize, or a child moved in or out from elsewhere.
uint64_t LayoutGroup::Watermark() const {
    const RectTransform* rect = rectTransform();
    const uint64_t version = rect ? rect->layoutVersion() : 0;
    // The two values sit in separate halves of the number, so a change in one cannot cancel a
    // change in the other.
    return version << 32 | static_cast<uint32_t>(transform()->childCount());
}

float LayoutGroup::InnerSize(int axis) const {
    const RectTransform* rect = rectTransform();
    const RectOffset& padding = baseSettings().padding;
    const float size = rect ? rect->rect().size()[axis] : 0.f;
    return size - (axis == 0 ? padding.horizontal() : padding.vertical());
}

float LayoutGroup::Alignment(int axis) const {
    const TextAnchor anchor = baseSettings().childAlignment;
    // Flipped on y because layout positions run downwards from the top.
    return axis == 0 ? AnchorX(anchor) : 1.f - AnchorY(anchor);
}

float LayoutGroup::StartOffset(int axis, float size) const {
    const RectOffset& padding = baseSettings().padding;
    const float leading = axis == 0 ? padding.left : padding.top;
    // With leading padding 10, inner size 300 and a block of 200, centring starts at 10 + 100 *
    // 0.5 = 60. A block larger than the inner size makes the difference negative, so a centred one
    // overflows on both sides.
    return leading + (InnerSize(axis) - size) * Alignment(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    Vector2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax();
    // Joining the anchors on this axis makes sizeDelta equal the actual size. The other axis keeps
    // its values.
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.f : 1.f;
    child.SetAnchors(anchorMin, anchorMax);
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 anchored = child.anchoredPosition();
    const float pivot = child.pivot()[axis];
    // Converts the near edge to the pivot's position. For position 20, size 50 and pivot 0.5, x
    // becomes 45 and y becomes -45, as y grows upwards in the rect's space.
    anchored[axis] = axis == 0 ? position + size * pivot : -position - size * (1.f - pivot);
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine

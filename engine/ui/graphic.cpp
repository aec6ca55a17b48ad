/*
 * Supplies the drawing colour and the hit tests of a graphic, and keeps it in the UI registry
 * while enabled. The masks and groups above it are cached by Relook, which PassesMasksAndGroups
 * calls first.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registry.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return RectTransformOf(this);
}

Color Graphic::DrawColor() const {
    Color result = color * tint;
    result.a *= CanvasGroup::GroupAlpha(*gameObject());
    return result;
}

bool Graphic::IsRaycastLocationValid(Vector2 worldPoint) const {
    const RectTransform* rect = rectTransform();
    return rect != nullptr && rect->ContainsWorldPoint(worldPoint);
}

bool Graphic::PassesMasksAndGroups(Vector2 worldPoint) const {
    Relook();
    for (const auto& [mask, rect] : masks_)
        if (mask->enabled() && rect != nullptr && !rect->ContainsWorldPoint(worldPoint))
            return false;
    // Groups combine downwards until one ignores its parents.
    for (const CanvasGroup* group : groups_) {
        // Enabled state and flags are read on each query, as the cache only records which
        // components exist.
        if (!group->enabled()) continue;
        // Tested before `ignoreParentGroups`, so a group that ignores its parents still has its
        // own say.
        if (!group->blocksRaycasts) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

void Graphic::Relook() const {
    // The cache holds raw pointers, so it may be used only while both counters stand still. They
    // start at UINT64_MAX, which makes the first query do the walk.
    if (lookedAtParents_ == Transform::ParentChanges() &&
        lookedAtStructure_ == Canvas::StructureChanges())
        return;
    lookedAtParents_ = Transform::ParentChanges();
    lookedAtStructure_ = Canvas::StructureChanges();
    masks_.clear();
    groups_.clear();
    // Starts at the graphic's own object, so a mask or group there counts too, and collects
    // upwards, the order in which the group loop can stop early.
    for (const Transform* node = transform(); node != nullptr; node = node->parent()) {
        if (const auto* mask = node->GetComponent<RectMask2D>())
            masks_.emplace_back(mask, dynamic_cast<const RectTransform*>(node));
        if (const auto* group = node->GetComponent<CanvasGroup>()) groups_.push_back(group);
    }
}

void Graphic::OnEnable() {
    canvas_ = GetComponentInParent<Canvas>();
    Engine::Instance().Service<UiRegistry>().Add(this);
}

void Graphic::OnDisable() {
    Engine::Instance().Service<UiRegistry>().Remove(this);
}

}  // namespace engine

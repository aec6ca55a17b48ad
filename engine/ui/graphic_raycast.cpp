/*
 * Finds the topmost graphic under a point in one pass over an unsorted list, keeping the best
 * candidate so far. IsCandidate runs before DrawsOver, which dereferences both canvases and so
 * relies on them being non-null.
 */
#include "engine/ui/graphic_raycast.h"

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

int Depth(const Transform* node) {
    int depth = 0;
    for (; node->parent() != nullptr; node = node->parent()) ++depth;
    return depth;
}

// Depth-first (drawing) order: true when `a` comes after `b`.
bool LaterInHierarchy(const Transform* a, const Transform* b) {
    // Lifts the deeper node until both are level, then both together until they share a parent,
    // where sibling order decides. Two separate roots meet at a null parent and compare their own
    // indices.
    int depthA = Depth(a), depthB = Depth(b);
    const bool aDeeper = depthA > depthB;
    for (; depthA > depthB; --depthA) a = a->parent();
    for (; depthB > depthA; --depthB) b = b->parent();
    if (a == b) return aDeeper;  // one is an ancestor of the other: the descendant is later
    while (a->parent() != b->parent()) {
        a = a->parent();
        b = b->parent();
    }
    return a->GetSiblingIndex() > b->GetSiblingIndex();
}

// Overlay above camera-space canvases, then the sorting order.
int64_t SortKey(const Canvas& canvas) {
    // The layer sits above the 32 bits of the order, so an overlay canvas with order -5
    // (4294967291) still beats a camera canvas with order 1000.
    const int64_t layer = canvas.rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    return (layer << 32) + canvas.effectiveSortingOrder();
}

bool IsCandidate(const Graphic& graphic, Vector2 point) {
    const Canvas* canvas = graphic.canvas();
    if (!graphic.raycastTarget || canvas == nullptr || !canvas->isActiveAndEnabled()) return false;
    if (canvas->rootCanvas()->renderMode == RenderMode::WorldSpace) return false;
    return graphic.IsRaycastLocationValid(point) && graphic.PassesMasksAndGroups(point);
}

}  // namespace

bool DrawsOver(const Graphic& a, const Graphic& b) {
    const int64_t keyA = SortKey(*a.canvas()), keyB = SortKey(*b.canvas());
    if (keyA != keyB) return keyA > keyB;
    return LaterInHierarchy(a.transform(), b.transform());
}

Graphic* RaycastTopmostGraphic(const std::vector<Graphic*>& graphics, Vector2 screenPoint) {
    Graphic* best = nullptr;
    for (Graphic* graphic : graphics)
        if (IsCandidate(*graphic, screenPoint) && (best == nullptr || DrawsOver(*graphic, *best)))
            best = graphic;
    return best;
}

}  // namespace engine

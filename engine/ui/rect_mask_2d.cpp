/*
 * Tests a point against the masks from an object up to the root; one enabled mask that excludes it
 * is enough to fail.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectMask2D::PassesMasks(const GameObject& object, Vector2 worldPoint) {
    for (const Transform* node = object.transform(); node != nullptr; node = node->parent()) {
        const auto* mask = node->GetComponent<RectMask2D>();
        if (mask == nullptr || !mask->enabled()) continue;
        const auto* rect = dynamic_cast<const RectTransform*>(node);
        // A mask on a node without a RectTransform has no rect and clips nothing.
        if (rect != nullptr && !rect->ContainsWorldPoint(worldPoint)) return false;
    }
    return true;
}

}  // namespace engine

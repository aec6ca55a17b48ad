/*
 * Rewrites one component of an offset and carries the other over; y grows upwards, so a top inset
 * of 10 is stored as -10.
 */
#include "shell/rect_transform_extensions.h"

namespace game {

void RectTransformExtensions::SetTop(RectTransform& rect, float top) {
    rect.SetOffsetMax({rect.offsetMax().x, -top});
}

void RectTransformExtensions::SetBottom(RectTransform& rect, float bottom) {
    rect.SetOffsetMin({rect.offsetMin().x, bottom});
}

}  // namespace game

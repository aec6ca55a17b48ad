/*
 * Each mask reports its creation and destruction to Canvas as a structure change.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/ui/canvas.h"

namespace engine {

RectMask2D::RectMask2D() {
    Canvas::NoteStructureChange();
}

RectMask2D::~RectMask2D() {
    Canvas::NoteStructureChange();
}

}  // namespace engine

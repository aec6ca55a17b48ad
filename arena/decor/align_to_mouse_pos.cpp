/*
 * Start caches the main camera, and Update projects through it to place the element.
 */
#include "arena/decor/align_to_mouse_pos.h"

namespace game {

void AlignToMousePos::Start() {
    cam = Camera::main();
}

void AlignToMousePos::Update() {
    if (!cam || !reference || !rectTransform || !CanvasRect) return;
    const Vector3 v = cam->WorldToViewportPoint(reference->position());
    const Vector2 size = CanvasRect->rect().size();
    // Viewport x 0.75 on an 800-wide canvas gives 600 - 400 = 200.
    rectTransform->SetAnchoredPosition({v.x * size.x - size.x / 2.f, v.y * size.y - size.y / 2.f});
}

}  // namespace game

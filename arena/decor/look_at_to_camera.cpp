/*
 * Aims at a point ahead along the camera's view direction, not at the camera itself.
 */
#include "arena/decor/look_at_to_camera.h"

#include "engine/core/transform.h"

namespace game {

void LookAtToCamera::Awake() {
    cam = Camera::main();
}

void LookAtToCamera::LateUpdate() {
    if (!cam) return;
    transform()->LookAt(transform()->position() + cam->transform()->forward());
}

}  // namespace game

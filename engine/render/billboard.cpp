/*
 * Writes the main camera's world rotation to the object, then saves the three rotations that the
 * next call compares to skip the write.
 */
#include "engine/render/billboard.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

// Bit for bit: the engine's quaternion equality allows a small angle.
bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

void Billboard::LateUpdate() {
    const Camera* camera = Camera::main();
    if (camera == nullptr) return;
    Transform* self = transform();
    const Quaternion facing = camera->transform()->rotation();
    const Quaternion above =
        self->parent() != nullptr ? self->parent()->rotation() : Quaternion::identity;
    // Until the first turn the saved rotations mean nothing, so turned_ forces that write.
    if (turned_ && Same(facing, facing_) && Same(above, above_) &&
        Same(self->localRotation(), local_))
        return;
    self->SetRotation(facing);
    turned_ = true;
    facing_ = facing;
    above_ = above;
    // Read back after SetRotation, since the local value depends on the parent; a later mismatch
    // shows something else turned the object.
    local_ = self->localRotation();
}

}  // namespace engine

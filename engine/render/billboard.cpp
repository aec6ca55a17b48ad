/*
 * Copies the camera's rotation instead of aiming at its position, so billboards stay parallel.
 */
#include "engine/render/billboard.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

void Billboard::LateUpdate() {
    if (const Camera* camera = Camera::main())
        transform()->SetRotation(camera->transform()->rotation());
}

}  // namespace engine

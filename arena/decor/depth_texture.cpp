/*
 * Sets the depth mode once at start, or does nothing without a camera.
 */
#include "arena/decor/depth_texture.h"

namespace game {

void DepthTexture::Start() {
    cam = GetComponent<Camera>();
    if (cam) cam->depthTextureMode = DepthTextureMode::Depth;
}

}  // namespace game

// The cameras and light every scene carries: a main camera (tagged "MainCamera") and the sun.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
}

namespace scenes {

/// A main camera at `position` looking at `target`, clearing to `background`.
engine::Camera* MakeMainCamera(const engine::Vector3& position, const engine::Vector3& target,
                               const engine::Color& background);
/// A directional light from the upper left of the arena camera, shining down at 50 degrees (with
/// soft shadows when `shadows`), the sky's ambient, and the sky gradient behind `camera`.
void MakeSun(engine::Camera& camera, bool shadows);

}  // namespace scenes

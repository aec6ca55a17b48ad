// Billboard: keeps its object turned the way the main camera looks, so a world-space canvas or
// sprite under it reads flat on screen whatever its parents do. It turns in LateUpdate with the
// camera's rotation as of that moment (the rig places the camera after LateUpdate, so a turning
// camera is followed one frame late). Without a main camera it leaves the rotation alone. While
// the camera, the parent and its own local rotation are as it left them, it has nothing to do.
#pragma once

#include "engine/core/component.h"
#include "engine/math/quaternion.h"

namespace engine {

class Billboard : public Behaviour {
public:
    void LateUpdate() override;

private:
    bool turned_ = false;
    Quaternion facing_;  // the camera's rotation, the parent's and the local one it left
    Quaternion above_;
    Quaternion local_;
};

}  // namespace engine

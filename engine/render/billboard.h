// Billboard: keeps its object turned the way the main camera looks, so a world-space canvas or
// sprite under it reads flat on screen whatever its parents do. It turns in LateUpdate with the
// camera's rotation as of that moment (the rig places the camera after LateUpdate, so a turning
// camera is followed one frame late). Without a main camera it leaves the rotation alone.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Billboard : public Behaviour {
public:
    void LateUpdate() override;
};

}  // namespace engine

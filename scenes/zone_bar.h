// The HUD's zone bar: six level segments under the clock and the next zone's picture beside them.
#pragma once

namespace engine {
class Transform;
}

namespace scenes {

void MakeZoneBar(engine::Transform* hud);

}  // namespace scenes

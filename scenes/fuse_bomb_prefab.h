// The fuse bomb a level may place: a dark ball on a ring, a red core that shows when it arms.
#pragma once

#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace scenes {

void MakeFuseBomb(engine::Transform* parent, const engine::Vector3& position);

}  // namespace scenes

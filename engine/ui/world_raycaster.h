// IWorldRaycaster: how presses reach objects in the 3D world when no UI is under the pointer.
//
// An implementation (the physics module, or a game component with a camera) registers with
// `EventSystem::AddWorldRaycaster` and answers which object a screen point hits. The event system
// asks the raycasters in the order they were added, only when no UI raycast target was hit, and
// sends the hit object the same pointer events as a UI object (down, up, click, drags).
#pragma once

#include "engine/math/vector2.h"

namespace engine {

class GameObject;

class IWorldRaycaster {
public:
    virtual ~IWorldRaycaster() = default;
    /// The nearest object under the screen point (pixels, origin bottom-left), or nullptr.
    virtual GameObject* Raycast(Vector2 screenPosition) = 0;
};

}  // namespace engine

// EventSystem: the scene's handle on UI event dispatch, and the settings it uses.
//
// Dispatch itself lives in EventSystemService and runs every frame in the input phase, after the
// input service sampled the pointer: it hit-tests the primary pointer (graphic_raycast.h; world
// raycasters when no UI is hit) and sends the handler calls of event_handlers.h. Pointers behave
// as touches: an object is entered when the pointer comes over it while pressed, and exited on
// release. With no EventSystem component in the scene the defaults below apply.
#pragma once

#include "engine/core/component.h"

namespace engine {

class IWorldRaycaster;

class EventSystem : public Behaviour {
public:
    static constexpr float kDefaultDragThreshold = 10.f;
    /// Screen pixels the pointer must move from the press before a drag begins.
    float pixelDragThreshold = kDefaultDragThreshold;

    /// The most recently enabled EventSystem, or nullptr.
    static EventSystem* current();
    /// True when the pointer, pressed or just released this frame, is over a UI raycast target
    /// (world raycaster hits do not count). Valid from the input phase on, so Update can use it.
    static bool IsPointerOverGameObject();
    /// Registered raycasters are asked in order when no UI is hit. Not owned; remove before it
    /// goes (components: add in OnEnable, remove in OnDisable).
    static void AddWorldRaycaster(IWorldRaycaster* raycaster);
    static void RemoveWorldRaycaster(IWorldRaycaster* raycaster);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

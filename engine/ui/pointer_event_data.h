// What a pointer handler is told. Object pointers are valid only during the call that receives
// them; hold a Ref to keep one.
#pragma once

#include "engine/math/vector2.h"

namespace engine {

class GameObject;

struct PointerEventData {
    /// Screen pixels, origin bottom-left.
    Vector2 position;
    /// Movement since the previous frame, screen pixels.
    Vector2 delta;
    Vector2 pressPosition;
    int pointerId = 0;
    /// The object under the pointer (the raycast hit), or nullptr.
    GameObject* pointerCurrentRaycast = nullptr;
    /// The object that received the press (down handler, else click handler), or nullptr.
    GameObject* pointerPress = nullptr;
    /// The object receiving drag events, or nullptr.
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
    /// False once a drag took the press away from the pressed object.
    bool eligibleForClick = false;
    /// Set false in OnInitializePotentialDrag to get drag events from the first pixel of movement.
    bool useDragThreshold = true;
    /// Seconds (unscaled) the pointer went down at.
    float clickTime = 0.f;
};

}  // namespace engine

// Input: the static facade game code reads, over the current engine's InputService.
//
// Values change once per frame, in the input phase (before Update): "Down" and "Up" are true for
// exactly the frame the press or release was sampled, the held state for every frame between.
// A press and a release that fall between two samples are not seen.
#pragma once

#include <string_view>

#include "engine/input/finger.h"
#include "engine/input/input_source.h"
#include "engine/input/key_code.h"
#include "engine/math/vector3.h"

namespace engine {

/// A touch as `Input::GetTouch` reports it (only the primary pointer is tracked).
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    Phase phase = Phase::Began;
};

class Input {
public:
    /// Installs the source on the current engine (not owned; nullptr: idle devices).
    static void SetSource(InputSource* source);

    /// Screen pixels, origin bottom-left, z = 0.
    static Vector3 mousePosition();
    /// Only button 0 (the primary pointer) exists; other buttons read released.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    /// 1 while the primary pointer is held or in the frame it is released, else 0.
    static int touchCount();
    /// Index 0 only; any other index gives a default touch and a logged error.
    static Touch GetTouch(int index);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();

    /// "Horizontal" (left/A -1, right/D +1) or "Vertical" (down/S -1, up/W +1); digital keys give
    /// -1, 0 or 1 without smoothing. An unknown axis logs an error and reads 0.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName) { return GetAxis(axisName); }
};

}  // namespace engine

// TransformTweens: the Transform shortcuts. Every tween made here has the transform as target, so
// it is killed silently when the transform's object is destroyed. A null transform logs an error
// and returns an empty handle.
//
//   Move*, Scale*        world position / local scale, whole vector or one axis
//   LocalMove*           local position
//   Rotate, LocalRotate  world / local rotation towards Euler angles (degrees), see rotate_mode.h
//   Jump, LocalJump      hops to a point (jump_driver.h)
//   Punch*, Shake*       on local position, local Euler angles or local scale (punch_driver.h,
//                        shake_driver.h); a float strength shakes every axis by that much
#pragma once

#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/tween/rotate_mode.h"
#include "engine/tween/tween.h"

namespace engine {

class TransformTweens {
public:
    static Tween Move(Transform* transform, Vector3 end, float duration);
    static Tween MoveX(Transform* transform, float end, float duration);
    static Tween MoveY(Transform* transform, float end, float duration);
    static Tween MoveZ(Transform* transform, float end, float duration);
    static Tween LocalMove(Transform* transform, Vector3 end, float duration);
    static Tween LocalMoveX(Transform* transform, float end, float duration);
    static Tween LocalMoveY(Transform* transform, float end, float duration);
    static Tween LocalMoveZ(Transform* transform, float end, float duration);

    static Tween Scale(Transform* transform, Vector3 end, float duration);
    static Tween Scale(Transform* transform, float end, float duration);
    static Tween ScaleX(Transform* transform, float end, float duration);
    static Tween ScaleY(Transform* transform, float end, float duration);
    static Tween ScaleZ(Transform* transform, float end, float duration);

    static Tween Rotate(Transform* transform, Vector3 euler, float duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* transform, Vector3 euler, float duration,
                             RotateMode mode = RotateMode::Fast);

    /// `power`: height of each hop above the straight path; `jumps`: how many hops (at least 1).
    static Tween Jump(Transform* transform, Vector3 end, float power, int jumps, float duration);
    static Tween LocalJump(Transform* transform, Vector3 end, float power, int jumps,
                           float duration);

    static Tween PunchPosition(Transform* transform, Vector3 punch, float duration,
                               int vibrato = 10, float elasticity = 1.f);
    static Tween PunchRotation(Transform* transform, Vector3 punch, float duration,
                               int vibrato = 10, float elasticity = 1.f);
    static Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.f);

    static Tween ShakePosition(Transform* transform, float duration, Vector3 strength,
                               int vibrato = 10, float randomness = 90.f, bool fadeOut = true);
    static Tween ShakePosition(Transform* transform, float duration, float strength = 1.f,
                               int vibrato = 10, float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeRotation(Transform* transform, float duration, Vector3 strength,
                               int vibrato = 10, float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeRotation(Transform* transform, float duration, float strength = 90.f,
                               int vibrato = 10, float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeScale(Transform* transform, float duration, Vector3 strength,
                            int vibrato = 10, float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeScale(Transform* transform, float duration, float strength = 1.f,
                            int vibrato = 10, float randomness = 90.f, bool fadeOut = true);
};

}  // namespace engine

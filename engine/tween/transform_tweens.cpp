/*
 * Builds tweens that read and write a Transform through small lambdas. The public shortcuts pick a
 * property, an axis or a space and hand over to one helper per kind of motion. Each helper rejects
 * a null transform, wraps the property in a getter and a setter, asks Tweens for the tween and
 * tags it with the transform as target. The lambdas hold a plain pointer and do not keep the
 * transform alive, so a tween must not be sampled after its transform is gone; the target tag is
 * what ties the two lifetimes together.
 */
#include "engine/tween/transform_tweens.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/tween/jump_driver.h"
#include "engine/tween/rotate_driver.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

// Which Vector3 property of the transform a shortcut works on.
struct VectorProperty {
    // Member function pointers let one helper serve position, scale and Euler angles. The getter
    // and setter of a pair must belong to the same space, or the tween would start from one value
    // and write another.
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(const Vector3&);
};
constexpr VectorProperty kPosition{&Transform::position, &Transform::SetPosition};
constexpr VectorProperty kLocalPosition{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr VectorProperty kLocalScale{&Transform::localScale, &Transform::SetLocalScale};
constexpr VectorProperty kLocalEuler{&Transform::localEulerAngles, &Transform::SetLocalEulerAngles};

// Guards each helper before any lambda is made, since the lambdas dereference the pointer without
// a check of their own.
bool Usable(const Transform* transform) {
    if (transform != nullptr) return true;
    Debug::LogError("TransformTweens: the transform is null; nothing to tween.");
    return false;
}

// The property is captured by value, so the lambda does not depend on the helper's arguments once
// the helper has returned.
std::function<Vector3()> Getter(Transform* transform, VectorProperty property) {
    return [transform, property] { return (transform->*property.get)(); };
}

std::function<void(Vector3)> Setter(Transform* transform, VectorProperty property) {
    return [transform, property](Vector3 value) { (transform->*property.set)(value); };
}

// Takes the handle by value and returns it after tagging; the tag is stored in the tween's record,
// which copies of the handle share through the id.
Tween Targeted(Tween tween, const Transform* transform) {
    tween.SetTarget(transform);
    return tween;
}

// Tweens the whole vector, so each step writes all three components. Running it beside an Axis
// tween of the same property makes them compete for that axis, and the later write wins.
Tween Vector(Transform* transform, VectorProperty property, Vector3 end, float duration) {
    if (!Usable(transform)) return {};
    return Targeted(Tweens::To<Vector3>(Getter(transform, property), Setter(transform, property),
                                        end, duration),
                    transform);
}

// Tweens one component as a float; axis is 0 for x, 1 for y and 2 for z.
Tween Axis(Transform* transform, VectorProperty property, int axis, float end, float duration) {
    if (!Usable(transform)) return {};
    auto get = [transform, property, axis] { return (transform->*property.get)()[axis]; };
    auto set = [transform, property, axis](float value) {
        // Reads the vector again on each write instead of keeping a copy from the start. This lets
        // MoveX and MoveY run together: if y has reached 4 when x becomes 3, the write is (3, 4,
        // z) and the other tween's progress survives.
        Vector3 vector = (transform->*property.get)();
        vector[axis] = value;
        (transform->*property.set)(vector);
    };
    return Targeted(Tweens::To<float>(get, set, end, duration), transform);
}

// Works on quaternions instead of the kLocalEuler property, because RotateDriver composes and
// slerps rotations. The `local` flag is captured and selects the same space for reading and
// writing.
Tween Rotation(Transform* transform, bool local, Vector3 euler, float duration, RotateMode mode) {
    if (!Usable(transform)) return {};
    std::function<Quaternion()> get = [transform, local] {
        return local ? transform->localRotation() : transform->rotation();
    };
    std::function<void(Quaternion)> set = [transform, local](Quaternion value) {
        local ? transform->SetLocalRotation(value) : transform->SetRotation(value);
    };
    // The driver is handed over as a unique_ptr, so the tween system owns it and the copies of get
    // and set inside it.
    return Targeted(Tweens::Drive(std::make_unique<RotateDriver>(get, set, euler, mode), duration),
                    transform);
}

// JumpDriver adds the hump to y of whichever property is passed: world up for kPosition, the
// parent's y axis for kLocalPosition.
Tween Hop(Transform* transform, VectorProperty property, Vector3 end, float power, int jumps,
          float duration) {
    if (!Usable(transform)) return {};
    return Targeted(
        Tweens::Drive(std::make_unique<JumpDriver>(Getter(transform, property),
                                                   Setter(transform, property), end, power, jumps),
                      duration),
        transform);
}

// The punch is an offset from the value read at the start, not an end value, so the property comes
// back to where it was.
Tween Punch(Transform* transform, VectorProperty property, Vector3 punch, float duration,
            int vibrato, float elasticity) {
    if (!Usable(transform)) return {};
    return Targeted(Tweens::Punch(Getter(transform, property), Setter(transform, property), punch,
                                  duration, vibrato, elasticity),
                    transform);
}

// Strength is given per axis; a zero component leaves that axis still, so (1, 0, 1) shakes a
// position only in x and z.
Tween Shake(Transform* transform, VectorProperty property, float duration, Vector3 strength,
            int vibrato, float randomness, bool fadeOut) {
    if (!Usable(transform)) return {};
    return Targeted(Tweens::Shake(Getter(transform, property), Setter(transform, property),
                                  duration, strength, vibrato, randomness, fadeOut),
                    transform);
}

// As a shake strength, this scales a unit direction evenly: a strength of 2 gives points 2 units
// from the start before fading, in whatever direction was drawn.
Vector3 Uniform(float value) {
    return {value, value, value};
}

}  // namespace

Tween TransformTweens::Move(Transform* t, Vector3 end, float duration) {
    return Vector(t, kPosition, end, duration);
}
Tween TransformTweens::MoveX(Transform* t, float end, float duration) {
    return Axis(t, kPosition, 0, end, duration);
}
Tween TransformTweens::MoveY(Transform* t, float end, float duration) {
    return Axis(t, kPosition, 1, end, duration);
}
Tween TransformTweens::MoveZ(Transform* t, float end, float duration) {
    return Axis(t, kPosition, 2, end, duration);
}
// Works in the parent's space, so a parent that moves during the tween carries the object along,
// while Move steers towards a fixed world point.
Tween TransformTweens::LocalMove(Transform* t, Vector3 end, float duration) {
    return Vector(t, kLocalPosition, end, duration);
}
Tween TransformTweens::LocalMoveX(Transform* t, float end, float duration) {
    return Axis(t, kLocalPosition, 0, end, duration);
}
Tween TransformTweens::LocalMoveY(Transform* t, float end, float duration) {
    return Axis(t, kLocalPosition, 1, end, duration);
}
Tween TransformTweens::LocalMoveZ(Transform* t, float end, float duration) {
    return Axis(t, kLocalPosition, 2, end, duration);
}

Tween TransformTweens::Scale(Transform* t, Vector3 end, float duration) {
    return Vector(t, kLocalScale, end, duration);
}
// `end` is the scale to reach on each axis, not a factor: from (1, 2, 3), an end of 2 leads to (2,
// 2, 2).
Tween TransformTweens::Scale(Transform* t, float end, float duration) {
    return Vector(t, kLocalScale, Uniform(end), duration);
}
Tween TransformTweens::ScaleX(Transform* t, float end, float duration) {
    return Axis(t, kLocalScale, 0, end, duration);
}
Tween TransformTweens::ScaleY(Transform* t, float end, float duration) {
    return Axis(t, kLocalScale, 1, end, duration);
}
Tween TransformTweens::ScaleZ(Transform* t, float end, float duration) {
    return Axis(t, kLocalScale, 2, end, duration);
}

// World and local rotation share one helper and differ only in the flag; the mode decides how the
// Euler angles are read.
Tween TransformTweens::Rotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return Rotation(t, false, euler, duration, mode);
}
Tween TransformTweens::LocalRotate(Transform* t, Vector3 euler, float duration, RotateMode mode) {
    return Rotation(t, true, euler, duration, mode);
}

// `end` is a world point here and a point in the parent's space in LocalJump; `power` is measured
// in the same space.
Tween TransformTweens::Jump(Transform* t, Vector3 end, float power, int jumps, float duration) {
    return Hop(t, kPosition, end, power, jumps, duration);
}
Tween TransformTweens::LocalJump(Transform* t, Vector3 end, float power, int jumps,
                                 float duration) {
    return Hop(t, kLocalPosition, end, power, jumps, duration);
}

// Uses the local position, so the kick follows a moving parent instead of pulling the object back
// to an old world point.
Tween TransformTweens::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato,
                                     float elasticity) {
    return Punch(t, kLocalPosition, punch, duration, vibrato, elasticity);
}
// The punch is in degrees and is added to the local Euler angles axis by axis, not composed as a
// rotation.
Tween TransformTweens::PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato,
                                     float elasticity) {
    return Punch(t, kLocalEuler, punch, duration, vibrato, elasticity);
}
Tween TransformTweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato,
                                  float elasticity) {
    return Punch(t, kLocalScale, punch, duration, vibrato, elasticity);
}

Tween TransformTweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato,
                                     float randomness, bool fadeOut) {
    return Shake(t, kLocalPosition, duration, strength, vibrato, randomness, fadeOut);
}
Tween TransformTweens::ShakePosition(Transform* t, float duration, float strength, int vibrato,
                                     float randomness, bool fadeOut) {
    return Shake(t, kLocalPosition, duration, Uniform(strength), vibrato, randomness, fadeOut);
}
Tween TransformTweens::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato,
                                     float randomness, bool fadeOut) {
    return Shake(t, kLocalEuler, duration, strength, vibrato, randomness, fadeOut);
}
// The strength is in degrees. It limits the length of the whole Euler offset, so the three axes
// share it and do not each reach it at once.
Tween TransformTweens::ShakeRotation(Transform* t, float duration, float strength, int vibrato,
                                     float randomness, bool fadeOut) {
    return Shake(t, kLocalEuler, duration, Uniform(strength), vibrato, randomness, fadeOut);
}
Tween TransformTweens::ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return Shake(t, kLocalScale, duration, strength, vibrato, randomness, fadeOut);
}
Tween TransformTweens::ShakeScale(Transform* t, float duration, float strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return Shake(t, kLocalScale, duration, Uniform(strength), vibrato, randomness, fadeOut);
}

}  // namespace engine

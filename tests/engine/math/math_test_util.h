// Shared matchers for the engine math tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace engine::test {

inline ::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    if (Mathf::Abs(a.x - b.x) <= eps && Mathf::Abs(a.y - b.y) <= eps &&
        Mathf::Abs(a.z - b.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

/// Same rotation (q and -q are equal), within `degrees`.
inline ::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b,
                                               float degrees = 0.01f) {
    const float angle = Quaternion::Angle(a, b);
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rotations differ by " << angle << " degrees: (" << a.x << ", " << a.y << ", " << a.z
           << ", " << a.w << ") vs (" << b.x << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}

/// Difference of two angles in degrees modulo 360, in [0, 180].
inline float AngleGap(float a, float b) {
    return Mathf::Abs(Mathf::DeltaAngle(a, b));
}

}  // namespace engine::test

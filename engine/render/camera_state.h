// CameraState: what a virtual camera asks of the real camera — a pose and a lens — and how two of
// them blend.
#pragma once

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

/// Lens of a virtual camera. Angles in degrees, sizes and distances in world units.
struct LensSettings {
    float fieldOfView = 60.f;      ///< vertical, for perspective cameras
    float orthographicSize = 5.f;  ///< half the view height, for orthographic cameras
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;

    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t) {
        return {Mathf::Lerp(a.fieldOfView, b.fieldOfView, t),
                Mathf::Lerp(a.orthographicSize, b.orthographicSize, t),
                Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t),
                Mathf::Lerp(a.farClipPlane, b.farClipPlane, t)};
    }
};

struct CameraState {
    Vector3 position;
    Quaternion rotation;
    LensSettings lens;

    /// Position and lens linearly, rotation along the shorter arc; t is clamped to [0, 1].
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
        return {Vector3::Lerp(a.position, b.position, t),
                Quaternion::Slerp(a.rotation, b.rotation, t),
                LensSettings::Lerp(a.lens, b.lens, t)};
    }
};

}  // namespace engine

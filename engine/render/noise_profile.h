// NoiseProfile: how a virtual camera shakes. Each axis of position (world units, in the camera's
// own axes) and rotation (degrees about the camera's axes) follows its own Perlin noise at
// `frequency` (cycles a second, roughly) scaled by its amplitude. All-zero amplitudes: no shake.
#pragma once

#include "engine/math/vector3.h"

namespace engine {

struct NoiseProfile {
    Vector3 positionAmplitude;
    Vector3 rotationAmplitude;
    float frequency = 1.f;

    bool IsSilent() const {
        return positionAmplitude.sqrMagnitude() == 0.f && rotationAmplitude.sqrMagnitude() == 0.f;
    }
};

}  // namespace engine

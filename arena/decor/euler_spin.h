// EulerSpin: decoration that turns its object at a fixed rate: each frame `eulerAngle` grows by
// `Rate()` degrees per second of game time and becomes the local Euler angles. RotateY, RotateZ
// and RotateTest differ only in the rate.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/math/vector3.h"

namespace game {

class EulerSpin : public MonoBehaviour {
public:
    Vector3 eulerAngle;

    void Update() override;

protected:
    virtual Vector3 Rate() const = 0;
};

class RotateY : public EulerSpin {
protected:
    Vector3 Rate() const override { return {0.f, 90.f, 0.f}; }
};

class RotateZ : public EulerSpin {
protected:
    Vector3 Rate() const override { return {0.f, 0.f, 90.f}; }
};

class RotateTest : public EulerSpin {
protected:
    Vector3 Rate() const override { return {90.f, 90.f, 90.f}; }
};

}  // namespace game

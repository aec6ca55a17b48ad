// TrignometricRotation: swings its object about its start rotation, each axis by
// sin(t x RotationFrequency) x AngleLimit, t the seconds since the level loaded. With `isGlobal`
// it rides detached from its parent, copying the parent's position each frame, and goes back under
// it when disabled. Once that remembered parent is gone it has nothing to follow and removes its
// object.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace game {

class TrignometricRotation : public MonoBehaviour {
public:
    Vector3 AngleLimit;
    Vector3 RotationFrequency;
    Vector3 FinalRotation;
    Vector3 StartRotation;
    bool isGlobal = false;
    Ref<Transform> parenttransform;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace game

// Raggdoll::RaggdollActivator: turns a character into a ragdoll: its bone bodies take over from
// the animator, its bone colliders switch on and its own capsule switches off.
#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game::Raggdoll {

class RaggdollActivator : public MonoBehaviour {
public:
    std::vector<Ref<Rigidbody>> bones;
    std::vector<Ref<Collider>> colliders;
    /// The bones' rotations when the ragdoll took over, one per bone.
    std::vector<Quaternion> rotations;
    Vector3 hipsPosition;
    Ref<Transform> hips;
    Ref<engine::Animator> animator;
    Event<Transform*> OnDeath;
    bool activateRagdoll = false;

    void Awake() override;
    void EnableRagdoll();
    /// Moves every bone collider to the layer "DeadAI".
    void DisableCollisions();
    bool isRagdollActive() const { return activateRagdoll; }

private:
    void RecordPose();
    Routine DisableAnimator();
};

}  // namespace game::Raggdoll

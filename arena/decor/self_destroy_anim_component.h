// SelfDestroyAnimComponent: an animation state behaviour that removes the animated object's parent
// once its state is left (a one-off effect that ends with its clip).
#pragma once

#include "common/prelude.h"
#include "engine/anim/state_machine_behaviour.h"

namespace game {

class SelfDestroyAnimComponent : public StateMachineBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

}  // namespace game

// AIAttackBehaviour: on an attack state, cross-fades at once to one of the attack variants,
// the states "2" to "13", drawn at random.
#pragma once

#include "common/prelude.h"
#include "engine/anim/state_machine_behaviour.h"

namespace game {

class AIAttackBehaviour : public engine::StateMachineBehaviour {
public:
    static constexpr int kFirstVariant = 2;
    static constexpr int kLastVariant = 13;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layer) override;
};

}  // namespace game

// StateMachineBehaviour: code attached to an animator state. Each Animator gets its own instances
// (the controller holds factories), called in the Animators frame phase inside the engine guard:
//   OnStateEnter  when the state starts playing (at the start of the transition into it),
//   OnStateUpdate every animator update while it plays (also while blending in or out),
//   OnStateExit   when it stops playing (at the end of the transition out of it).
// So a transition A -> B runs Enter(B) before Exit(A); after Play(B) it is Exit(A), then Enter(B).
#pragma once

#include <functional>
#include <memory>

#include "engine/anim/animator_state_info.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                              int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                               int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                             int /*layer*/) {}
};

using StateBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

}  // namespace engine

/*
 * Destroys the parent of the animator's object on state exit, which takes the animated object with
 * it; without a parent nothing is destroyed.
 */
#include "arena/decor/self_destroy_anim_component.h"

#include "engine/anim/animator.h"
#include "engine/core/objects.h"
#include "engine/core/transform.h"

namespace game {

void SelfDestroyAnimComponent::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/,
                                           int /*layer*/) {
    if (Transform* parent = animator.transform()->parent()) Destroy(parent->gameObject());
}

}  // namespace game

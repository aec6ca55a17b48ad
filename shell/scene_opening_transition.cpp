/*
 * Waits in a coroutine, then cuts with zero fade time; an unset animator is skipped.
 */
#include "shell/scene_opening_transition.h"

namespace game {

void SceneOpeningTransition::Start() {
    StartCoroutine(OpenAtEndOfFrame());
}

Routine SceneOpeningTransition::OpenAtEndOfFrame() {
    co_await WaitForEndOfFrame();
    if (Animator) Animator->CrossFade("Open", 0.f);
}

}  // namespace game

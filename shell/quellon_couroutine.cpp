/*
 * Finds or creates the component that runs routines across scene loads; Awake marks its object
 * persistent.
 */
#include "shell/quellon_couroutine.h"

#include "engine/core/game_object.h"
#include "engine/core/objects.h"

namespace game {

QuellonCouroutine* QuellonCouroutine::Instance() {
    if (auto* found = FindObjectOfType<QuellonCouroutine>()) return found;
    return GameObject::Create("QuellonCoroutine")->AddComponent<QuellonCouroutine>();
}

void QuellonCouroutine::Awake() {
    DontDestroyOnLoad(gameObject());
}

engine::Coroutine QuellonCouroutine::Timer(float seconds, std::function<void()> action) {
    // Both values are passed as parameters, which live in the coroutine frame; captures would die
    // with the temporary lambda before the wait ends.
    return StartCoroutine([](float wait, std::function<void()> then) -> Routine {
        co_await WaitForSeconds(wait);
        if (then) then();
    }(seconds, std::move(action)));
}

}  // namespace game

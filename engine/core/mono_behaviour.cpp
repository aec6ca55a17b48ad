/*
 * Passes routine calls on to the engine's scheduler, with this component as the host, so that
 * stopping by name or stopping all names whose routines are meant.
 */
#include "engine/core/mono_behaviour.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    return StartCoroutine(std::string{}, std::move(routine));
}

Coroutine MonoBehaviour::StartCoroutine(std::string name, Routine routine) {
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogError(
            fmt::format("Coroutine couldn't be started because the game object '{}' is inactive!",
                        this->name()));
        // The routine parameter is destroyed on return, which frees its frame; its body has not
        // run, since a Routine starts suspended.
        return {};
    }
    return Engine::Instance().Routines().Start(this, std::move(name), std::move(routine));
}

void MonoBehaviour::StopCoroutine(Coroutine routine) {
    Engine::Instance().Routines().Stop(routine);
}

void MonoBehaviour::StopCoroutine(std::string_view name) {
    Engine::Instance().Routines().StopByName(this, name);
}

void MonoBehaviour::StopAllCoroutines() {
    Engine::Instance().Routines().StopAll(this);
}

}  // namespace engine

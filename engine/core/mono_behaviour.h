// MonoBehaviour: the base of game components. Adds timed routines and the physics messages.
//
// Routines are hosted by the component: deactivating its object stops them all (disabling only
// the component does not); destroying it drops them. StartCoroutine on an inactive object logs an
// error and starts nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine_scheduler.h"

namespace engine {

class MonoBehaviour : public Behaviour {
public:
    MonoBehaviour() { monoBehaviour_ = true; }

    /// The component as a MonoBehaviour, or nullptr; cheaper than a dynamic_cast on hot paths.
    static MonoBehaviour* Of(Component* component) {
        return component != nullptr && component->monoBehaviour_
                   ? static_cast<MonoBehaviour*>(component)
                   : nullptr;
    }

    Coroutine StartCoroutine(Routine routine);
    /// A routine started by name can also be stopped by that name (names are per component).
    Coroutine StartCoroutine(std::string name, Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace engine

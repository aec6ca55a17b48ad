// Scene-wide object operations: destruction, persistence and finds.
//
// `Destroy` takes effect at the end of the frame (or after `delaySeconds` of scaled time); until
// then the object stays usable and its Refs stay set. Finds walk every object: call them at set-up,
// not every frame.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

inline void Destroy(GameObject* object, float delaySeconds = 0.f) {
    Engine::Instance().Destroy(object, delaySeconds);
}
inline void Destroy(Component* component) {
    Engine::Instance().Destroy(component);
}
inline void DontDestroyOnLoad(GameObject* object) {
    Engine::Instance().DontDestroyOnLoad(object);
}

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& object : Engine::Instance().Objects()) {
        if (object->IsDestroying() || (!includeInactive && !object->activeInHierarchy())) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (const auto& object : Engine::Instance().Objects())
        if (!object->IsDestroying() && (includeInactive || object->activeInHierarchy()))
            object->GetComponents(found);
    return found;
}

}  // namespace engine

// `SingletonSlot<T>`: the static slot behind a manager's accessor.
//
// It is a `Ref<T>` (empty once the object is gone), so a manager publishes itself with
// `slot = this` and readers test it like any Ref. On a miss it can look the manager up the two ways
// the managers use: by the name of its object, or as the first active T among the loaded objects;
// either result is kept for next time. It never creates an instance.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/ref.h"

namespace game {

template <typename T>
class SingletonSlot : public engine::Ref<T> {
public:
    using engine::Ref<T>::Ref;

    /// The live instance, else the T on the active object named `objectName`.
    T* OrFindByName(const std::string& objectName) {
        if (T* live = this->Get()) return live;
        engine::GameObject* holder = engine::GameObject::Find(objectName);
        this->Reset(holder != nullptr ? holder->GetComponent<T>() : nullptr);
        return this->Get();
    }

    /// The live instance, else the first active T among the loaded objects.
    T* OrFindOfType() {
        if (T* live = this->Get()) return live;
        this->Reset(engine::FindObjectOfType<T>());
        return this->Get();
    }
};

}  // namespace game

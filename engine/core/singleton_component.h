// `SingletonComponent<T>`: one instance of a component class, found or made on first use.
//
// `Instance()` returns the live registered instance, else the first T among the loaded objects
// (active or not), else makes a new object named `T::ObjectName()` with a T on it and keeps it
// across scene loads. Distinct from the game's scene singletons, which never create anything.
#pragma once

#include "engine/core/mono_behaviour.h"
#include "engine/core/objects.h"
#include "engine/core/ref.h"

namespace engine {

template <typename T>
class SingletonComponent : public MonoBehaviour {
public:
    static T* Instance() {
        if (T* live = instance_.Get()) return live;
        T* found = FindObjectOfType<T>(true);
        if (found == nullptr) {
            GameObject* holder = GameObject::Create(T::ObjectName());
            found = holder->AddComponent<T>();
            DontDestroyOnLoad(holder);
        }
        instance_ = found;
        return found;
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }
    /// The name of the object made when none exists; classes hide this to choose theirs.
    static const char* ObjectName() { return "Singleton"; }

private:
    static inline Ref<T> instance_;
};

}  // namespace engine

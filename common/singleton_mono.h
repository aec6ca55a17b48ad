// `SingletonMono<T>`: base of the scene managers reached from everywhere.
//
// `Singleton()` returns the registered instance while its object lives, otherwise the first active
// T among the loaded objects (stored for next time), or nullptr; it never creates one. The base
// creation hook (Awake) registers the first instance only; managers that declare their own Awake
// are registered on first use of `Singleton()` instead.
#pragma once

#include "common/prelude.h"
#include "common/singleton_slot.h"
#include "engine/core/mono_behaviour.h"

namespace game {

template <typename T>
class SingletonMono : public MonoBehaviour {
public:
    static T* Singleton() { return m_instance.OrFindOfType(); }

    void Awake() override {
        if (!m_instance) m_instance = static_cast<T*>(this);
    }

private:
    static inline SingletonSlot<T> m_instance;
};

}  // namespace game

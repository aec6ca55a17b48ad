// AnimationMessages: which components of an object receive which clip events, by method name.
//
// A component registers in its Awake (or later):
//   RegisterMessage(this, "Fire", [this](const AnimationEventArgs& e) { Shoot(e.intParameter); });
// An event fired by an Animator goes to every live registration of that name on the animator's
// GameObject, in registration order. Registrations of a destroyed component are dropped; the
// registry owns nothing else. It lives in the AnimatorSystem service. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/animation_event.h"
#include "engine/core/object.h"

namespace engine {

class Component;
class GameObject;

using AnimationMessageHandler = std::function<void(const AnimationEventArgs&)>;

class AnimationMessages {
public:
    void Register(Component* receiver, std::string name, AnimationMessageHandler handler);
    /// Calls every handler of `args.functionName` on `object`; returns how many ran.
    int Dispatch(const GameObject& object, const AnimationEventArgs& args);

private:
    struct Registration {
        ObjectId receiver;
        std::string name;
        AnimationMessageHandler handler;
    };
    // A deque keeps a running handler in place when another registers during dispatch.
    using List = std::deque<Registration>;

    static uint64_t KeyOf(ObjectId id) { return uint64_t{id.index} << 32 | id.generation; }
    static ObjectId IdOf(uint64_t key) {
        return {static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)};
    }
    void DropDead(List& list) const;
    void SweepDeadObjects();

    std::unordered_map<uint64_t, List> lists_;  // by the GameObject's id
    std::size_t sweepAt_ = 64;
    int dispatching_ = 0;
};

/// Registers `handler` for clip events named `name` on `receiver`'s GameObject.
void RegisterMessage(Component* receiver, std::string name, AnimationMessageHandler handler);

}  // namespace engine

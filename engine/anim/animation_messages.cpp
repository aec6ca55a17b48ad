/*
 * Keeps handlers in one list per GameObject, keyed by its packed id, and runs the matching ones
 * when an event arrives. Dead entries leave lazily: a dispatch prunes its own list before the
 * walk, and registration sweeps the lists of gone objects once the map has grown enough. A nesting
 * counter holds both back while handlers run.
 */
#include "engine/anim/animation_messages.h"

#include "engine/anim/animator_system.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace engine {

void AnimationMessages::Register(Component* receiver, std::string name,
                                 AnimationMessageHandler handler) {
    if (receiver == nullptr || receiver->gameObject() == nullptr || !handler) {
        Debug::LogError("RegisterMessage: pass a live component and a handler.");
        return;
    }
    const uint64_t key = KeyOf(receiver->gameObject()->GetInstanceID());
    lists_[key].push_back({receiver->GetInstanceID(), std::move(name), std::move(handler)});
    if (lists_.size() >= sweepAt_) SweepDeadObjects();
}

int AnimationMessages::Dispatch(const GameObject& object, const AnimationEventArgs& args) {
    const auto found = lists_.find(KeyOf(object.GetInstanceID()));
    if (found == lists_.end()) return 0;
    List& list = found->second;
    // Only the outermost dispatch prunes; a handler that triggers another dispatch on this object
    // would otherwise have entries erased under the outer loop.
    if (dispatching_ == 0) DropDead(list);
    ++dispatching_;
    int received = 0;
    const std::size_t count = list.size();  // handlers added now hear the next event
    for (std::size_t i = 0; i < count; ++i) {
        const Registration& registration = list[i];
        const auto* receiver =
            static_cast<const Component*>(ObjectRegistry::Resolve(registration.receiver));
        // An earlier handler of the same event may have destroyed this receiver, so its id is
        // resolved at its turn.
        if (receiver == nullptr || registration.name != args.functionName) continue;
        Guarded(*receiver, [&] { registration.handler(args); });
        ++received;
    }
    --dispatching_;
    return received;
}

void AnimationMessages::DropDead(List& list) const {
    std::erase_if(list, [](const Registration& registration) {
        return ObjectRegistry::Resolve(registration.receiver) == nullptr;
    });
}

void AnimationMessages::SweepDeadObjects() {
    if (dispatching_ > 0) return;
    std::erase_if(lists_, [](const auto& entry) {
        return ObjectRegistry::Resolve(IdOf(entry.first)) == nullptr;
    });
    // Grows with the survivors: 10 lists left put the next sweep at 84.
    sweepAt_ = lists_.size() * 2 + 64;
}

void RegisterMessage(Component* receiver, std::string name, AnimationMessageHandler handler) {
    AnimatorSystem::Get().Messages().Register(receiver, std::move(name), std::move(handler));
}

}  // namespace engine

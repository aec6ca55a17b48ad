/*
 * Advances the listed animators once per Animators phase. An animator carries its own index in
 * systemSlot_, negative while unlisted, so adding and removing need no search. Remove only nulls
 * the entry, because Update may be walking the list; Compact closes the gaps after the walk and
 * renumbers the slots.
 */
#include "engine/anim/animator_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/time.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) {
    hook_ = engine.AddHook(FramePhase::Animators,
                           [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

AnimatorSystem::~AnimatorSystem() {
    engine_.RemoveHook(hook_);
}

void AnimatorSystem::Add(Animator& animator) {
    if (animator.systemSlot_ >= 0) return;
    animator.systemSlot_ = static_cast<int>(animators_.size());
    animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    if (animator.systemSlot_ < 0) return;
    animators_[static_cast<std::size_t>(animator.systemSlot_)] = nullptr;
    animator.systemSlot_ = -1;
    holes_ = true;
}

void AnimatorSystem::Update(float deltaTime, float unscaledDeltaTime) {
    // The count is fixed before the walk, so an Add made by Advance lands beyond it. Indexing also
    // survives the reallocation push_back may cause, which iterators would not.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Animator* animator = animators_[i]) animator->Advance(deltaTime, unscaledDeltaTime);
    Compact();
}

void AnimatorSystem::Compact() {
    if (!holes_) return;
    holes_ = false;
    std::erase(animators_, nullptr);
    for (std::size_t i = 0; i < animators_.size(); ++i)
        animators_[i]->systemSlot_ = static_cast<int>(i);
}

int AnimatorSystem::EnabledCount() const {
    return static_cast<int>(std::count_if(animators_.begin(), animators_.end(),
                                          [](const Animator* a) { return a != nullptr; }));
}

}  // namespace engine

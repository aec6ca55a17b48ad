// AnimatorSystem: the engine service that advances animators in FramePhase::Animators.
//
// It keeps the list of enabled animators (an Animator adds itself in OnEnable and leaves in
// OnDisable), so a frame walks only those, and it holds the clip-event registry. Animators enabled
// during the phase start next frame; those disabled during it are skipped from then on.
#pragma once

#include <vector>

#include "engine/anim/animation_messages.h"
#include "engine/core/engine.h"

namespace engine {

class Animator;

class AnimatorSystem final : public EngineService {
public:
    explicit AnimatorSystem(Engine& engine);
    ~AnimatorSystem() override;

    static AnimatorSystem& Get() { return Engine::Instance().Service<AnimatorSystem>(); }

    void Add(Animator& animator);
    void Remove(Animator& animator);
    /// Advances every enabled animator (the Animators phase calls it with the frame times).
    void Update(float deltaTime, float unscaledDeltaTime);

    AnimationMessages& Messages() { return messages_; }
    int EnabledCount() const;

private:
    void Compact();

    Engine& engine_;
    int hook_ = 0;
    std::vector<Animator*> animators_;  // null where one left; compacted after each update
    bool holes_ = false;
    AnimationMessages messages_;
};

}  // namespace engine

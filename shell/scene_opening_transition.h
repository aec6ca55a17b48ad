// A scene's opening cover: at the end of its first frame it cuts its animator to "Open".
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "shell/prelude.h"

namespace game {

class SceneOpeningTransition : public MonoBehaviour {
public:
    Ref<engine::Animator> Animator;

    void Start() override;

private:
    Routine OpenAtEndOfFrame();
};

}  // namespace game

// A scene's opening cover: at the end of its first frame it cuts its animator to "Open".
#pragma once

#include "common/prelude.h"
#include "engine/anim/animator.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class SceneOpeningTransition : public MonoBehaviour {
public:
    Ref<engine::Animator> Animator;

    void Start() override;

private:
    Routine OpenAtEndOfFrame();
};

}  // namespace game

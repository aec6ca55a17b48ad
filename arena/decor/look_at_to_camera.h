// LookAtToCamera: keeps a label facing the way the main camera looks, after the frame's moves.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace game {

class LookAtToCamera : public MonoBehaviour {
public:
    Ref<Camera> cam;

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace game

// DepthTexture: makes its camera render a depth texture for the shaders that read one.
#pragma once

#include "common/prelude.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace game {

class DepthTexture : public MonoBehaviour {
public:
    Ref<Camera> cam;

    void Start() override;
};

}  // namespace game

// LineRenderControl: a range line from its object to `target`: the line runs along its own +z
// to the target's distance, the object faces the target, and the material's "_DisTex" tiles once
// per unit of length so its pattern keeps its size.
#pragma once

#include <memory>

#include "common/prelude.h"
#include "engine/core/game_object.h"
#include "engine/core/mono_behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {

class LineRenderControl : public MonoBehaviour {
public:
    static constexpr const char* kDistanceTexture = "_DisTex";

    Ref<GameObject> target;
    std::shared_ptr<Material> mat;
    Ref<LineRenderer> lR;
    Ref<Renderer> rend;

    void Start() override;
    void Update() override;
};

}  // namespace game

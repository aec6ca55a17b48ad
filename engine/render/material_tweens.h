// MaterialTweens: tween shortcuts for material properties (see engine/tween/tweens.h).
//
// Each tween has the material as its target, so it stops silently once the material is gone and
// `Tweens::Kill(&material)` finds it. The start value is read when the tween starts. Tween a
// renderer's own copy (`Renderer::material()`) to leave the shared material alone.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace engine {

class MaterialTweens {
public:
    /// The main colour ("_Color").
    static Tween Color(Material& material, const engine::Color& end, float duration) {
        return Color(material, Material::kColorProperty, end, duration);
    }
    static Tween Color(Material& material, std::string property, const engine::Color& end,
                       float duration);
    static Tween Float(Material& material, std::string property, float end, float duration);
};

}  // namespace engine

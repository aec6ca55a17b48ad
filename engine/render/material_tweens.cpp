/*
 * Builds tweens whose getter and setter lambdas read and write one named material property through
 * a captured pointer, with the material set as the tween's target.
 */
#include "engine/render/material_tweens.h"

#include "engine/tween/tweens.h"

namespace engine {

Tween MaterialTweens::Color(Material& material, std::string property, const engine::Color& end,
                            float duration) {
    Material* target = &material;
    // The lambdas capture the name by value because the tween calls them after this function's
    // parameters are gone.
    return Tweens::To<engine::Color>(
               [target, property] { return target->GetColor(property); },
               [target, property](engine::Color value) { target->SetColor(property, value); }, end,
               duration)
        .SetTarget(target);
}

Tween MaterialTweens::Float(Material& material, std::string property, float end, float duration) {
    Material* target = &material;
    return Tweens::To<float>([target, property] { return target->GetFloat(property); },
                             [target, property](float value) { target->SetFloat(property, value); },
                             end, duration)
        .SetTarget(target);
}

}  // namespace engine

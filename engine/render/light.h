// Light: a light the front end shades with. Directional lights shine along the Transform's +Z;
// point and spot lights reach `range` world units; spot lights open `spotAngle` degrees (full
// cone). Listed in the RenderRegistry while enabled.
#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1.f;
    float range = 10.f;
    float spotAngle = 30.f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.f;  ///< 0..1

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

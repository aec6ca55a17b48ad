// Outline: asks the front end to draw an outline around the renderers of this object and its
// children. Listed in the RenderRegistry while enabled.
#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

enum class OutlineMode {
    OutlineAll,
    OutlineVisible,
    OutlineHidden,
    OutlineAndSilhouette,
    SilhouetteOnly
};

class Outline : public Behaviour {
public:
    Color color = Color::white;
    float width = 2.f;  ///< screen pixels
    OutlineMode mode = OutlineMode::OutlineAll;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

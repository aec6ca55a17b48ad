// RenderSettings: the scene-wide look the front end applies — fog, ambient light, how shadow
// maps are fitted to the view once lights cast shadows, and the sky gradient that cameras clearing
// with Skybox show (the horizon colour at eye level deepening to the top colour overhead, the
// bottom colour below the horizon).
//
// One per engine, held by the RenderRegistry; `RenderSettings::current()` reaches it. Distances in
// world units from the camera; `fogDensity` is per world unit (exponential modes only).
#pragma once

#include "engine/math/color.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };
/// Close fit hugs the visible area (sharper, but shimmers as the camera moves); stable fit keeps
/// the shadow map fixed in size and snapped to texels, so shadow edges hold still.
enum class ShadowProjection { CloseFit, StableFit };

struct RenderSettings {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogStartDistance = 0.f;  ///< linear mode
    float fogEndDistance = 300.f;  ///< linear mode
    float fogDensity = 0.01f;      ///< exponential modes
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.f};
    float ambientIntensity = 1.f;
    ShadowProjection shadowProjection = ShadowProjection::CloseFit;
    Color skyTopColor{0.3f, 0.56f, 0.92f, 1.f};
    Color skyHorizonColor{0.8f, 0.9f, 0.98f, 1.f};
    Color skyBottomColor{0.62f, 0.72f, 0.8f, 1.f};

    /// The running engine's settings.
    static RenderSettings& current();
};

}  // namespace engine

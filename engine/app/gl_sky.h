// GlSky: the sky behind a camera that clears with Skybox, a vertical gradient from
// RenderSettings (the horizon colour at eye level, deepening to the top colour overhead, the
// bottom colour below the horizon). Drawn at the far plane after the opaque meshes, so only the
// pixels nothing covered are shaded.
#pragma once

#include "engine/app/gl_api.h"
#include "engine/app/gl_shader.h"
#include "engine/math/matrix4x4.h"

namespace engine {

struct RenderSettings;

class GlSky {
public:
    GlSky();
    ~GlSky();
    GlSky(const GlSky&) = delete;
    GlSky& operator=(const GlSky&) = delete;

    /// Draws the sky for a camera with this view-projection; depth testing must be on.
    void Draw(const Matrix4x4& viewProjection, const RenderSettings& settings) const;

private:
    GlShader shader_;
    GLint inverseViewProjection_ = -1;
    GLint top_ = -1;
    GLint horizon_ = -1;
    GLint bottom_ = -1;
    GLuint array_ = 0;
};

}  // namespace engine

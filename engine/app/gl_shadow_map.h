// GlShadowMap: the sun's shadow map. Before a camera draws, the casters' depth is drawn from the
// sun into a square depth texture laid over the ground the camera looks at; the lit program then
// compares against it with a few filtered taps, so shadows have a soft edge. The map follows the
// camera in whole texels and its size in steps, so shadows do not shimmer as the camera moves.
//
//   const Matrix4x4 toMap = shadows.Fit(camera, sunForward);
//   shadows.Begin();  ... draw casters with shadows.program() in use ...  shadows.End();
//   shadows.Bind(unit);  // for the lit program's sampler
#pragma once

#include "engine/app/gl_api.h"
#include "engine/app/gl_shader.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;

class GlShadowMap {
public:
    static constexpr int kSize = 1024;

    GlShadowMap();
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    /// Places the map over what `camera` sees, the sun shining along `sunForward`; returns the
    /// world-to-map matrix (texture coordinates and depth in 0..1).
    Matrix4x4 Fit(const Camera& camera, const Vector3& sunForward);
    /// Binds the map's framebuffer, clears it and puts the depth program in use; draw the
    /// casters (instance attributes as GlMesh lays them out), then call End.
    void Begin();
    /// Back to the framebuffer and viewport bound before Begin.
    void End() const;
    void Bind(GLenum unit) const;
    /// A texel's width in world units, as last fitted.
    float texel() const { return texel_; }

private:
    GlShader depth_;
    GLint viewProjection_ = -1;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    Matrix4x4 lightViewProjection_;
    float texel_ = 0.f;
    GLint previousFramebuffer_ = 0;
    GLint previousViewport_[4] = {0, 0, 0, 0};
};

}  // namespace engine

/*
 * Fills the background with a gradient by drawing one oversized triangle whose corners are
 * computed from gl_VertexID: (-1,-1), (3,-1) and (-1,3). No vertex buffer is involved. The
 * constructor looks up the uniforms once, and Draw sets them all again on each call.
 */
#include "engine/app/gl_sky.h"

#include "engine/render/render_settings.h"

namespace engine {
namespace {

// One triangle over the whole screen at the far plane; each corner's view ray from the inverse
// view-projection.
constexpr const char* kSkyVertex = R"(uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID >> 1) * 4 - 1));
    vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// `up` is the sine of the ray's elevation. At 0.5 the mix towards the top is 0.5^0.55, about 0.68;
// at -0.5 the mix towards the bottom is about 0.76, a quicker change. Both branches give the
// horizon colour at 0, so no seam shows, and negating `up` keeps the base of pow from going
// negative.
constexpr const char* kSkyFragment = R"(in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    float up = normalize(vDirection).y;
    vec3 color = up >= 0.0 ? mix(uHorizon, uTop, pow(up, 0.55))
                           : mix(uHorizon, uBottom, pow(-up, 0.4));
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace

GlSky::GlSky() : shader_(kSkyVertex, kSkyFragment) {
    inverseViewProjection_ = shader_.Uniform("uInverseViewProjection");
    top_ = shader_.Uniform("uTop");
    horizon_ = shader_.Uniform("uHorizon");
    bottom_ = shader_.Uniform("uBottom");
    // The core profile draws only with a vertex array bound, even one with no attributes.
    glGenVertexArrays(1, &array_);
}

GlSky::~GlSky() {
    glDeleteVertexArrays(1, &array_);
}

void GlSky::Draw(const Matrix4x4& viewProjection, const RenderSettings& settings) const {
    shader_.Use();
    glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, viewProjection.inverse().data());
    const Color& top = settings.skyTopColor;
    const Color& horizon = settings.skyHorizonColor;
    const Color& bottom = settings.skyBottomColor;
    glUniform3f(top_, top.r, top.g, top.b);
    glUniform3f(horizon_, horizon.r, horizon.g, horizon.b);
    glUniform3f(bottom_, bottom.r, bottom.g, bottom.b);
    // The triangle lies at depth 1, equal to a cleared buffer, so the depth function must accept
    // equality. Writes are off while it draws and are left on afterwards.
    glDepthMask(GL_FALSE);
    glBindVertexArray(array_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace engine

/*
 * Aims an orthographic view along the sunlight at the ground a camera looks at, and collects the
 * casters' depth through it in a texture. Fit works out the placement and keeps the matrix that
 * Begin later uploads, so it has to run before Begin. End relies in turn on the framebuffer and
 * viewport Begin saved. Fit makes no GL calls itself; the constructor, the destructor and the
 * other methods here need a current context.
 */
#include "engine/app/gl_shadow_map.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// A mat4 attribute takes four consecutive locations, so aModel fills 2 to 5.
constexpr const char* kDepthVertex = R"(layout(location = 2) in mat4 aModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";
// Depth is written without any fragment output, so an empty main is enough.
constexpr const char* kDepthFragment = "void main() {}\n";

// How far the sun's eye stands back from the ground it looks at, and the depth it covers.
constexpr float kSunDistance = 80.f;
// Twice the stand-off, so the ground point lands mid-range at depth 0.5, with 80 units of room on
// either side of it.
constexpr float kDepthRange = 160.f;
// The map's half width: grows with what the camera sees, in steps so texels keep their size.
constexpr float kMinHalfWidth = 4.f;
constexpr float kMaxHalfWidth = 48.f;
constexpr float kHalfWidthStep = 2.f;

/// The ground point the camera looks at and how far it is.
Vector3 LookedAt(const Camera& camera, float& distance) {
    const Transform& eye = *camera.transform();
    const Vector3 from = eye.position();
    const Vector3 forward = eye.forward();
    // A view sloping clearly down is met with the plane y = 0: an eye at height 10 with forward.y
    // -0.5 gives 20. Near the horizon the quotient would grow without bound or turn negative, so a
    // fixed 20 takes its place.
    distance = forward.y < -0.1f ? std::clamp(-from.y / forward.y, 1.f, 120.f) : 20.f;
    Vector3 at = from + forward * distance;
    // A clamped or fixed distance can end above or below the ground, so the height is forced.
    at.y = 0.f;
    return at;
}

float HalfWidth(const Camera& camera, float distance) {
    const float seen = camera.orthographic
                           ? camera.orthographicSize * 1.5f
                           : distance * std::tan(0.5f * camera.fieldOfView * Mathf::Deg2Rad) * 1.6f;
    // Rounded up so the width covers what is seen: orthographicSize 5 gives 7.5, which becomes 8.
    // Both limits are multiples of the step, so clamping keeps to the same grid.
    const float stepped = std::ceil(seen / kHalfWidthStep) * kHalfWidthStep;
    return std::clamp(stepped, kMinHalfWidth, kMaxHalfWidth);
}

}  // namespace

GlShadowMap::GlShadowMap() : depth_(kDepthVertex, kDepthFragment) {
    viewProjection_ = depth_.Uniform("uViewProjection");
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Only level 0 gets storage, hence the filters without mipmaps below; the default minifying
    // filter would leave the texture incomplete.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Filtered comparisons: each tap already blends four texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float lit[4] = {1.f, 1.f, 1.f, 1.f};  // outside the map nothing is shadowed
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, lit);
    // Sampling now yields the result of "reference <= stored depth" instead of the depth itself,
    // which is what makes the border value of 1 read as lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so colour drawing and reading are switched off for this
    // framebuffer.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlShadowMap::~GlShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

Matrix4x4 GlShadowMap::Fit(const Camera& camera, const Vector3& sunForward) {
    float distance = 0.f;
    const Vector3 centre = LookedAt(camera, distance);
    const float half = HalfWidth(camera, distance);
    const Vector3 forward = sunForward.normalized();
    // The up hint must not be parallel to the view direction, which world up would be under a
    // nearly vertical sun.
    const Quaternion turn = Quaternion::LookRotation(
        forward, std::fabs(forward.y) > 0.99f ? Vector3::forward : Vector3::up);
    const Vector3 right = turn * Vector3::right;
    const Vector3 up = turn * Vector3::up;
    // Whole texels across the sun's view: the map slides under the camera without shimmering.
    texel_ = 2.f * half / static_cast<float>(kSize);
    // The centre is rounded along the sun's own right and up axes. With a half width of 8 a texel
    // is 16 / 1024 = 0.015625 units, so a coordinate of 0.02 becomes 0.015625. Depth is left
    // unrounded, since moving along the light shifts no texel sideways.
    const float x = std::round(Vector3::Dot(centre, right) / texel_) * texel_;
    const float y = std::round(Vector3::Dot(centre, up) / texel_) * texel_;
    const float z = Vector3::Dot(centre, forward) - kSunDistance;
    const Vector3 eye = right * x + up * y + forward * z;
    // The inverse brings world points into the eye's frame, which looks along +Z; the flip turns
    // that into GL's view along -Z.
    const Matrix4x4 view = Matrix4x4::Scale(Vector3(1.f, 1.f, -1.f)) *
                           Matrix4x4::TRS(eye, turn, Vector3::one).inverse();
    lightViewProjection_ = Matrix4x4::Ortho(-half, half, -half, half, 0.f, kDepthRange) * view;
    // Clip coordinates of -1..1 become 0..1: halved first, then moved by 0.5. The stored matrix
    // goes without this step because drawing the casters needs clip space.
    const Matrix4x4 toUnit =
        Matrix4x4::Translate(Vector3(0.5f, 0.5f, 0.5f)) * Matrix4x4::Scale(Vector3::one * 0.5f);
    return toUnit * lightViewProjection_;
}

void GlShadowMap::Begin() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer_);
    glGetIntegerv(GL_VIEWPORT, previousViewport_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSize, kSize);
    // glClear obeys the scissor box and the depth mask, so both are opened up before it; otherwise
    // old depth could survive.
    glScissor(0, 0, kSize, kSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Pushed back a little so lit faces do not shadow themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
    // glUniform calls write to the program in use, so this comes before the upload.
    depth_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, lightViewProjection_.data());
}

void GlShadowMap::End() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer_));
    glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2],
               previousViewport_[3]);
    // The box is set to the saved viewport, not to a saved scissor box. Depth test, depth
    // function, depth mask and program stay as Begin set them.
    glScissor(previousViewport_[0], previousViewport_[1], previousViewport_[2],
              previousViewport_[3]);
}

void GlShadowMap::Bind(GLenum unit) const {
    // The texture stays bound to the given unit, and unit 0 is made active again for later texture
    // calls.
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine

/*
 * Converts points between world, viewport and screen space, with the view pose taken from the
 * Transform and the lens from the public fields. World points go through the view and projection
 * matrices to NDC and then to 0..1; the way back unprojects onto the clip planes in ViewPointAt.
 * The screen variants only add the pixelRect mapping around the viewport ones. Enabling and
 * disabling keep the registry's list of cameras current.
 */
#include "engine/render/camera.h"

#include "engine/core/transform.h"
#include "engine/math/vector4.h"
#include "engine/render/render_registry.h"
#include "engine/render/screen.h"

namespace engine {

namespace {
// The view matrix flips +Z forward into the -Z the projection matrices expect.
constexpr Matrix4x4 kFlipZ = Matrix4x4::Scale(Vector3(1.f, 1.f, -1.f));
}  // namespace

Camera* Camera::main() {
    return RenderRegistry::Get().mainCamera();
}

const std::vector<Camera*>& Camera::allCameras() {
    return RenderRegistry::Get().cameras();
}

void Camera::OnEnable() {
    RenderRegistry::Get().Add(this);
}

void Camera::OnDisable() {
    RenderRegistry::Get().Remove(this);
}

float Camera::aspect() const {
    // Zero or a negative override falls through to the viewport's own shape.
    if (aspectOverride_ > 0.f) return aspectOverride_;
    const Rect pixels = pixelRect();
    // A viewport without height gets 1, avoiding a division by zero.
    return pixels.height > 0.f ? pixels.width / pixels.height : 1.f;
}

Vector2 Camera::targetSize() const {
    if (const RenderTexture* texture = targetTexture.Get())
        return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::pixelRect() const {
    const Vector2 size = targetSize();
    return {rect.x * size.x, rect.y * size.y, rect.width * size.x, rect.height * size.y};
}

// The pose uses unit scale, not the Transform's, so view-space distances stay in world units.
Matrix4x4 Camera::worldToCameraMatrix() const {
    return kFlipZ *
           Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one).inverse();
}

// Exact inverse of worldToCameraMatrix: the flip undoes itself, so it only moves to the other side
// of the pose.
Matrix4x4 Camera::cameraToWorldMatrix() const {
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one) * kFlipZ;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic)
        return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    const float halfWidth = orthographicSize * aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize,
                            nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4(view, 1.f);
    // The divide by w gives NDC -1..1, remapped to 0..1. Depth comes from view.z, negated because
    // the view looks down -Z. Behind a perspective camera w is negative and x and y come out
    // mirrored, so check the sign of z first.
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewPointAt(float ndcX, float ndcY, float distance) const {
    // Unproject onto both clip planes; the view ray through them is straight for either
    // projection, so the point at any depth lies on the segment's line.
    const Matrix4x4 unproject = projectionMatrix().inverse();
    const Vector3 nearPoint = unproject.MultiplyPoint(Vector3(ndcX, ndcY, -1.f));
    const Vector3 farPoint = unproject.MultiplyPoint(Vector3(ndcX, ndcY, 1.f));
    // View z is negative in front, so this is (distance - near) / (far - near): with planes at 1
    // and 11, distance 6 gives 5 / 10 = 0.5. Distances outside the planes give t outside 0..1,
    // hence the unclamped lerp.
    const float t = (distance + nearPoint.z) / (nearPoint.z - farPoint.z);
    return Vector3::LerpUnclamped(nearPoint, farPoint, t);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector3 view = ViewPointAt(viewport.x * 2.f - 1.f, viewport.y * 2.f - 1.f, viewport.z);
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect pixels = pixelRect();
    // With a viewport starting at x 400 and 400 wide, screen x 600 becomes 0.5.
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height,
            viewport.z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const float ndcX = viewport.x * 2.f - 1.f;
    const float ndcY = viewport.y * 2.f - 1.f;
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    // Taking both ends from the clip planes suits either projection: perspective rays fan out,
    // orthographic ones stay parallel with differing origins.
    const Vector3 origin = toWorld.MultiplyPoint3x4(ViewPointAt(ndcX, ndcY, nearClipPlane));
    const Vector3 end = toWorld.MultiplyPoint3x4(ViewPointAt(ndcX, ndcY, farClipPlane));
    return Ray(origin, end - origin);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine

// Camera: how the front end looks at the world, and the conversions between world, viewport and
// screen space.
//
// The camera looks along its Transform's +Z with +Y up (left-handed). Viewport space is normalised
// to the camera's own view: (0, 0) bottom-left, (1, 1) top-right, z the distance in world units in
// front of the camera along its forward axis (negative behind it). Screen space is in pixels of the
// target (the screen, or `targetTexture` when set), (0, 0) bottom-left, offset and scaled by
// `rect`. Matrices follow the OpenGL convention the front end uploads: `worldToCameraMatrix` looks
// down -Z, `projectionMatrix` maps the clip planes to NDC -1..1.
//
// Enabled cameras are listed in the RenderRegistry (`Camera::allCameras()`); `Camera::main()` is
// the first enabled one tagged "MainCamera". Field changes take effect on the next query; nothing
// is cached per camera.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/render_texture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
/// Extra buffers a camera renders for shaders to read; kept for a front end that has such shaders.
enum class DepthTextureMode { None, Depth, DepthNormals };

class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    /// The first enabled camera tagged "MainCamera" (in enabling order), or nullptr.
    static Camera* main();
    /// Every enabled camera, in enabling order. Valid until a camera is enabled or disabled.
    static const std::vector<Camera*>& allCameras();

    bool orthographic = false;
    float fieldOfView = 60.f;            ///< vertical, degrees
    float orthographicSize = 5.f;        ///< half the view height, world units
    float nearClipPlane = 0.3f;          ///< world units, > 0
    float farClipPlane = 1000.f;         ///< world units, > nearClipPlane
    float depth = 0.f;                   ///< cameras with a higher depth draw on top
    uint32_t cullingMask = 0xFFFFFFFFu;  ///< bit n set: layer n is drawn
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.f};
    Rect rect{0.f, 0.f, 1.f, 1.f};  ///< normalised viewport on the target
    Ref<RenderTexture> targetTexture;

    /// Width over height: the value set with SetAspect, else that of pixelRect.
    float aspect() const;
    void SetAspect(float value) { aspectOverride_ = value; }
    void ResetAspect() { aspectOverride_ = 0.f; }

    /// Size of the target in pixels (the screen or the target texture).
    Vector2 targetSize() const;
    /// The viewport on the target, in pixels.
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// `viewport.z` is the distance in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    /// `screen.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    /// A ray from the near plane through the point (z ignored); the direction is unit length.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The view-space point (looking down -Z) at NDC (x, y) and view depth `distance`.
    Vector3 ViewPointAt(float ndcX, float ndcY, float distance) const;

    float aspectOverride_ = 0.f;  // 0: follow pixelRect
};

}  // namespace engine

/*
 * Projects a world point through a camera and, when the point is not visible, finds where on a
 * shrunken screen rectangle an icon sits and which way it points. `Placement` passes the followed
 * Transform's position to the static `Place`, which uses nothing but its arguments.
 */
#include "engine/render/off_screen_indicator.h"

#include "engine/render/camera.h"
#include "engine/render/render_registry.h"

namespace engine {

IndicatorPlacement OffScreenIndicator::Placement(const Camera& camera) const {
    const Transform* followed = target.Get();
    if (followed == nullptr) return {};
    return Place(camera, followed->position(), margin);
}

IndicatorPlacement OffScreenIndicator::Place(const Camera& camera, const Vector3& worldPoint,
                                             float margin) {
    const Vector3 screen = camera.WorldToScreenPoint(worldPoint);
    const Rect pixels = camera.pixelRect();
    const bool inFront = screen.z > 0.f;
    if (inFront && pixels.Contains(Vector2(screen.x, screen.y))) return {};

    const Vector2 center = pixels.center();
    Vector2 direction = Vector2(screen.x, screen.y) - center;
    // A perspective projection turns a point behind the camera through the centre.
    if (!inFront && !camera.orthographic) direction = -direction;
    // A near-zero direction has no usable angle and could make both scales below infinite.
    if (direction.sqrMagnitude() < Vector2::kEpsilon) direction = Vector2::down;

    const float halfWidth = Mathf::Max(pixels.width * 0.5f - margin, 0.f);
    const float halfHeight = Mathf::Max(pixels.height * 0.5f - margin, 0.f);
    // Each scale is how far the direction stretches before meeting that pair of edges, and the
    // smaller is met first. Half extents 350 and 250 with direction (700, 100) give 0.5 and 2.5,
    // so the icon lands at centre + (350, 50).
    const float scaleX = direction.x != 0.f ? halfWidth / Mathf::Abs(direction.x) : Mathf::Infinity;
    const float scaleY =
        direction.y != 0.f ? halfHeight / Mathf::Abs(direction.y) : Mathf::Infinity;
    const float angle = Mathf::Atan2(direction.y, direction.x) * Mathf::Rad2Deg;
    return {true, center + direction * Mathf::Min(scaleX, scaleY), angle};
}

void OffScreenIndicator::OnEnable() {
    RenderRegistry::Get().Add(this);
}

void OffScreenIndicator::OnDisable() {
    RenderRegistry::Get().Remove(this);
}

}  // namespace engine

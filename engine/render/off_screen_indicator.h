// OffScreenIndicator: marks a target the camera cannot see with an icon at the screen edge,
// pointing towards it. The front end draws it from `Placement`; listed in the RenderRegistry while
// enabled.
//
// `Place` projects the point: in front of the camera and inside the camera's pixel rect it is on
// screen (nothing to draw). Otherwise the direction from the rect's centre to the projection
// (undoing the mirror a perspective projection gives a point behind the camera; straight down
// when the point is exactly behind) is followed
// to the rect shrunk by `margin` pixels on every side; the angle is that direction in degrees,
// counter-clockwise from +x (screen right).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;

struct IndicatorPlacement {
    bool offScreen = false;  ///< false: draw nothing
    Vector2 position;        ///< screen pixels, (0, 0) bottom-left
    float angle = 0.f;       ///< degrees, counter-clockwise from screen right
};

class OffScreenIndicator : public Behaviour {
public:
    Ref<Transform> target;
    std::string icon;
    Color color = Color::white;
    float margin = 50.f;  ///< pixels kept between the icon and the screen edge

    /// Where to draw for `camera`; nothing to draw without a target.
    IndicatorPlacement Placement(const Camera& camera) const;
    static IndicatorPlacement Place(const Camera& camera, const Vector3& worldPoint, float margin);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

// Where content sits in a rect: text alignment and a layout group's child alignment.
#pragma once

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Horizontal 0 (left), 0.5, 1 (right); vertical 0 (bottom), 0.5, 1 (top).
constexpr float AnchorX(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3 * 0.5f;
}
constexpr float AnchorY(TextAnchor anchor) {
    return 1.f - static_cast<int>(anchor) / 3 * 0.5f;
}

}  // namespace engine

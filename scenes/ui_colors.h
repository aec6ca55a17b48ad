// The colours the screens share: buttons, their captions and the menus' panels.
#pragma once

#include "engine/math/color.h"

namespace scenes {

inline constexpr engine::Color kButton{0.98f, 0.72f, 0.16f, 1.f};
inline constexpr engine::Color kButtonText{0.15f, 0.1f, 0.02f, 1.f};
inline constexpr engine::Color kPanelColor{0.08f, 0.1f, 0.18f, 0.85f};

}  // namespace scenes

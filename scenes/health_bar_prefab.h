// HealthBarPrefab: the fill bar over every fighter, and the world-space canvas the bars and the
// floating pop-ups are drawn on.
//
// A bar is a small world-space canvas turned to the camera: a frame (the part that pulses) holding
// a dark back and a horizontal fill, and a strip above it for labels. A fighter's sits 2.9 units
// above its feet, its fill running from red through yellow to green, an enemy's name above it; a
// castle's level bar fills in gold, "LV" and the level above it.
#pragma once

#include <string>

namespace engine {
class Gradient;
class RectTransform;
class Text;
class Transform;
struct Color;
}  // namespace engine

namespace game {
class Actor;
class HealthBarBehaviour;
}  // namespace game

namespace scenes {

class HealthBarPrefab {
public:
    static constexpr float kHeight = 2.9f;
    /// World units per canvas unit.
    static constexpr float kCanvasScale = 0.01f;
    /// A bar's canvas height (the bar and the label strip over it), in world units.
    static constexpr float kWorldHeight = (36.f + 72.f) * kCanvasScale;

    /// The bar over `actor`, stored in its `healthBarBehaviour`; `named` adds the name label.
    static game::HealthBarBehaviour* Fit(game::Actor& actor, bool named);
    /// A bar `name` under `parent`, filling along `gradient`; move the object it sits on.
    static game::HealthBarBehaviour* MakeBar(const std::string& name, engine::Transform* parent,
                                             const engine::Gradient& gradient);
    /// A label in the strip above `bar`, centred `x` canvas units right of the bar's centre.
    static engine::Text* TopLabel(game::HealthBarBehaviour& bar, const std::string& name,
                                  const std::string& text, float x, float width,
                                  const engine::Color& color);
    /// A label in white over a badge drawn with `sprite` (named `name` + "Badge") at the bar's
    /// left end, as tall as the bar and the strip above it.
    static engine::Text* Badge(game::HealthBarBehaviour& bar, const std::string& name,
                               const std::string& text, const std::string& sprite);
    /// A plain object `name` under `parent` (nullptr: a scene root), turned to the camera, with a
    /// world-space canvas of `width` x `height` canvas units (0.01 world units each) centred on
    /// it; returns the canvas. Move the plain object: a root canvas's own position follows its
    /// layout.
    static engine::RectTransform* WorldCanvas(const std::string& name, engine::Transform* parent,
                                              float width, float height);
};

}  // namespace scenes

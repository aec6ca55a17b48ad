// HealthBarPrefab: the fill bar over every fighter, and the world-space canvas the bars and the
// floating pop-ups are drawn on.
//
// A bar is a small world-space canvas 2.9 units above the fighter's feet, turned to the camera:
// a frame (the part that pulses) holding a dark back and a horizontal fill that runs from red
// through yellow to green, and above it a name label (an enemy's matchmaking name).
#pragma once

#include <string>

namespace engine {
class RectTransform;
class Transform;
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

    /// The bar over `actor`, stored in its `healthBarBehaviour`; `named` adds the name label.
    static game::HealthBarBehaviour* Fit(game::Actor& actor, bool named);
    /// A plain object `name` under `parent` (nullptr: a scene root), turned to the camera, with a
    /// world-space canvas of `width` x `height` canvas units (0.01 world units each) centred on
    /// it; returns the canvas. Move the plain object: a root canvas's own position follows its
    /// layout.
    static engine::RectTransform* WorldCanvas(const std::string& name, engine::Transform* parent,
                                              float width, float height);
};

}  // namespace scenes

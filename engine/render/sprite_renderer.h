// SpriteRenderer: a named sprite drawn as a quad in the object's XY plane, centred on it.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::string sprite;  ///< resolved by the front end; empty draws nothing
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;
    Vector2 size{1.f, 1.f};  ///< world units at unit scale

    RendererKind kind() const override { return RendererKind::Sprite; }
    Bounds bounds() const override {
        return WorldBounds(Bounds(Vector3::zero, Vector3(size.x, size.y, 0.f)));
    }
};

}  // namespace engine

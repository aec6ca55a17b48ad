// MeshRenderer: one of the built-in primitive shapes, drawn with the renderer's materials.
// Unit sizes as the front end builds them: cube 1, sphere diameter 1, capsule and cylinder 1 wide
// and 2 tall (along Y), plane 10 x 10 in XZ, quad 1 x 1 in XY facing -Z; cone (round base) and
// pyramid (square base) 1 wide and 1 tall with the tip up, wedge 1 x 1 x 1 with its ridge along X
// on top (a roof), rounded cube 1 with edges rounded by 0.15, chamfered cube 1 with its edges
// cut 0.12 deep (a bevelled brick).
#pragma once

#include <cstddef>

#include "engine/render/renderer.h"

namespace engine {

enum class PrimitiveType {
    Cube,
    Sphere,
    Capsule,
    Cylinder,
    Plane,
    Quad,
    Cone,
    Pyramid,
    Wedge,
    RoundedCube,
    ChamferedCube
};
inline constexpr std::size_t kPrimitiveTypeCount = 11;

class MeshRenderer : public Renderer {
public:
    PrimitiveType primitive = PrimitiveType::Cube;

    RendererKind kind() const override { return RendererKind::Mesh; }
    Bounds bounds() const override;
    /// Local bounds of a primitive at unit scale.
    static Bounds PrimitiveBounds(PrimitiveType type);
};

}  // namespace engine

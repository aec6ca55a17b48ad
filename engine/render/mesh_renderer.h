// MeshRenderer: one of the built-in primitive shapes, drawn with the renderer's materials.
// Unit sizes as the front end builds them: cube 1, sphere diameter 1, capsule and cylinder 1 wide
// and 2 tall (along Y), plane 10 x 10 in XZ, quad 1 x 1 in XY facing -Z.
#pragma once

#include "engine/render/renderer.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

class MeshRenderer : public Renderer {
public:
    PrimitiveType primitive = PrimitiveType::Cube;

    RendererKind kind() const override { return RendererKind::Mesh; }
    Bounds bounds() const override;
    /// Local bounds of a primitive at unit scale.
    static Bounds PrimitiveBounds(PrimitiveType type);
};

}  // namespace engine

/*
 * Looks up a fixed local box for the chosen primitive and passes it through WorldBounds to get the
 * renderer's bounds.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

Bounds MeshRenderer::PrimitiveBounds(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Capsule:
        case PrimitiveType::Cylinder:
            // The second argument is the full size, so this box is 2 tall, not 4.
            return Bounds(Vector3::zero, Vector3(1.f, 2.f, 1.f));
        case PrimitiveType::Plane:
            return Bounds(Vector3::zero, Vector3(10.f, 0.f, 10.f));
        case PrimitiveType::Quad:
            return Bounds(Vector3::zero, Vector3(1.f, 1.f, 0.f));
        case PrimitiveType::Cube:
        case PrimitiveType::Sphere:
        case PrimitiveType::Cone:
        case PrimitiveType::Pyramid:
        case PrimitiveType::Wedge:
        case PrimitiveType::RoundedCube:
        case PrimitiveType::ChamferedCube:
            break;
    }
    // Shapes that fit a unit cube end here, as does a value outside the enum.
    return Bounds(Vector3::zero, Vector3::one);
}

Bounds MeshRenderer::bounds() const {
    return WorldBounds(PrimitiveBounds(primitive));
}

}  // namespace engine

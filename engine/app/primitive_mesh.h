// PrimitiveMesh: the triangles of the built-in shapes MeshRenderer names, at the unit sizes it
// documents (cube 1, sphere diameter 1, capsule and cylinder 1 wide and 2 tall along Y, plane
// 10 x 10 in XZ facing +Y, quad 1 x 1 in XY facing -Z, cone, pyramid, wedge, rounded and chamfered
// cube 1), centred on the origin. Flat-sided shapes have a normal per face, round ones smooth
// normals.
//
// The round shapes (sphere, capsule, cylinder, cone) come at any number of segments round their Y
// axis, for drawing small ones with fewer triangles; the rest have one form.
//
// Built on the CPU once per shape; the renderer uploads them. Every triangle is wound
// counter-clockwise as seen from the side its normals face, once the engine's left-handed world is
// seen through the camera's view matrix (so the GL default front face is the outside).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
};

class PrimitiveMesh {
public:
    /// Segments round the Y axis of a round shape at full detail.
    static constexpr int kRoundSegments = 24;

    /// `type`'s triangles; a round shape goes `segments` (at least 5) round its axis, with about
    /// two thirds as many rings pole to pole. Other shapes ignore `segments`.
    static PrimitiveMesh Build(PrimitiveType type, int segments = kRoundSegments);
    /// Whether `type` is built to a number of segments.
    static bool IsRound(PrimitiveType type);

    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

private:
    void AddCube();
    /// `rings` (even) latitude rings from the north pole to the south, `segments` round; the
    /// northern half is lifted by `halfSpan` and the southern half lowered by it (a capsule's
    /// straight part).
    void AddRoundedShape(float radius, float halfSpan, int segments, int rings);
    void AddCylinder(int segments);
    /// A round (`segments` high) or square (4) cone with its tip at the top, 1 wide and 1 tall.
    void AddCone(int segments);
    void AddWedge();
    void AddRoundedCube(float radius);
    /// A cube with every edge cut off `cut` deep on both faces, each cut and corner flat.
    void AddChamferedCube(float cut);
    /// A flat triangle facing `normal`.
    void AddFlatTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normal);
    /// A flat rectangle through `center` spanned by `u` and `v` (full lengths) facing `normal`.
    void AddFace(Vector3 center, Vector3 u, Vector3 v, Vector3 normal);
    /// A triangle fan closing a ring of `segments` points at height y.
    void AddDisc(float y, float radius, int segments, Vector3 normal);
    uint32_t AddVertex(Vector3 position, Vector3 normal);
    /// Appends the triangle, swapping two corners if needed to face the normals.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine

// GlMesh: a primitive mesh on the GPU, drawn instanced: one call draws every instance of the shape
// in a range of an instance buffer. Per-vertex attributes: 0 position, 1 normal; per instance:
// 2..5 the model matrix's columns, 6 the colour, 7..9 the normal matrix's columns, 10 the
// ground pattern's tile size. Needs a current
// context.
#pragma once

#include <cstddef>

#include "engine/app/gl_api.h"
#include "engine/app/primitive_mesh.h"
#include "engine/math/color.h"

namespace engine {

/// One drawn copy of a mesh, as the instance buffer holds it.
struct MeshInstance {
    float model[16];  ///< column-major, object to world
    Color color;
    /// Column-major inverse transpose of the model's upper 3 x 3: turns normals into world space
    /// (worked out once per instance instead of once per vertex).
    float normal[9];
    /// Tile size in world units of the soft ground pattern over the mesh; 0 for none.
    float pattern;
};

class GlMesh {
public:
    explicit GlMesh(const PrimitiveMesh& mesh);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    /// Draws `count` instances starting at instance `first` of `instances` (a buffer of
    /// MeshInstance).
    void DrawInstances(GLuint instances, std::size_t first, int count) const;

private:
    GLuint array_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace engine

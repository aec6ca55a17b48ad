/*
 * Keeps one mesh in GL buffers and draws many copies of it in a single call. The constructor
 * uploads the vertices and indices once and records their layout in a vertex array; DrawInstances
 * then points the per-instance attributes into a buffer the caller owns. Construction, drawing and
 * destruction all need the GL context to be current.
 */
#include "engine/app/gl_mesh.h"

#include <cstdint>

namespace engine {
namespace {

// The vertex shader must take its inputs at these same locations.
constexpr GLuint kModelAttribute = 2;  // four columns: 2..5
constexpr GLuint kColorAttribute = 6;
constexpr GLuint kNormalAttribute = 7;  // three columns: 7..9
constexpr GLuint kPatternAttribute = 10;
constexpr GLuint kLastAttribute = kPatternAttribute;

// While a buffer is bound, GL reads the pointer argument as a byte offset into it.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

}  // namespace

GlMesh::GlMesh(const PrimitiveMesh& mesh)
    : indexCount_(static_cast<GLsizei>(mesh.indices().size())) {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(MeshVertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          Offset(offsetof(MeshVertex, normal)));
    // The vertex array records this binding, so array_ must be bound at this point.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    // A divisor of 1 advances these once per instance instead of per vertex. Their pointers wait
    // for DrawInstances, where the instance buffer is known.
    for (GLuint attribute = kModelAttribute; attribute <= kLastAttribute; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &array_);
}

void GlMesh::DrawInstances(GLuint instances, std::size_t first, int count) const {
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // OpenGL 3.3 has no base-instance draw, so the start is shifted through the pointers: with
    // first = 3 the attributes begin three MeshInstance sizes into the buffer.
    const std::size_t base = first * sizeof(MeshInstance);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              Offset(base + offsetof(MeshInstance, model) + column * 16));
    glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          Offset(base + offsetof(MeshInstance, color)));
    // Each column is three packed floats, 12 bytes, so column 2 starts 24 bytes into normal.
    for (GLuint column = 0; column < 3; ++column)
        glVertexAttribPointer(kNormalAttribute + column, 3, GL_FLOAT, GL_FALSE,
                              sizeof(MeshInstance),
                              Offset(base + offsetof(MeshInstance, normal) + column * 12));
    glVertexAttribPointer(kPatternAttribute, 1, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          Offset(base + offsetof(MeshInstance, pattern)));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace engine

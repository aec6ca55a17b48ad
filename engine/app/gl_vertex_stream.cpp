/*
 * Keeps one vertex array and one buffer for vertices that are replaced often. The constructor
 * records the attribute layout once; Upload rebinds both, renews the storage and copies the
 * vertices in, ready for Draw.
 */
#include "engine/app/gl_vertex_stream.h"

#include <cstdint>

namespace engine {
namespace {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

}  // namespace

GlVertexStream::GlVertexStream() {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(array_);
    // Has to be bound before the glVertexAttribPointer calls, which record the current buffer in
    // the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    constexpr GLsizei kStride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(Vertex, color)));
}

GlVertexStream::~GlVertexStream() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &array_);
}

void GlVertexStream::Upload(const std::vector<Vertex>& vertices) {
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const std::size_t bytes = vertices.size() * sizeof(Vertex);
    // Doubling leaves headroom: a first upload of 1000 bytes sets the capacity to 2000, so a later
    // one of 1800 keeps it.
    if (bytes > capacity_) capacity_ = bytes * 2;
    // Orphan the old storage so the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    if (bytes > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
}

}  // namespace engine

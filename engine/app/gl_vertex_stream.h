// GlVertexStream: a vertex array whose contents are replaced every frame (world effects, UI).
// Attributes: 0 position (vec3), 1 uv (vec2), 2 colour (vec4). The buffer grows to the largest
// upload seen and is then reused, so steady frames allocate nothing. Needs a current context.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/app/gl_api.h"
#include "engine/app/vertex.h"

namespace engine {

class GlVertexStream {
public:
    GlVertexStream();
    ~GlVertexStream();
    GlVertexStream(const GlVertexStream&) = delete;
    GlVertexStream& operator=(const GlVertexStream&) = delete;

    /// Replaces the contents and leaves the vertex array bound.
    void Upload(const std::vector<Vertex>& vertices);
    /// Triangles from the last upload (its vertex array must be bound).
    static void Draw(int first, int count) { glDrawArrays(GL_TRIANGLES, first, count); }

private:
    GLuint array_ = 0;
    GLuint buffer_ = 0;
    std::size_t capacity_ = 0;  // bytes
};

}  // namespace engine

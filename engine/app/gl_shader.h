// GlShader: a linked GL program made from a vertex and a fragment shader. Needs a current context
// for its whole life. A source that fails to compile or link throws std::runtime_error carrying
// the driver's log (a programming error: the sources are built in). Sources leave out their
// opening: the version line, and for a vertex shader the position attribute at location 0.
#pragma once

#include <string_view>

#include "engine/app/gl_api.h"

namespace engine {

class GlShader {
public:
    GlShader(std::string_view vertexSource, std::string_view fragmentSource);
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    void Use() const { glUseProgram(program_); }
    /// The uniform's location (-1 when the program does not use it). Look it up once.
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace engine

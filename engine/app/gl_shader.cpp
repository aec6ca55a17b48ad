/*
 * Turns two source strings into a linked GL program, throwing std::runtime_error with the driver's
 * log when a stage or the link fails. The constructor compiles both stages, links them and drops
 * the stage objects, so only the program outlives it. A compile or link failure deletes the GL
 * objects made so far before the throw, because the destructor does not run when a constructor
 * throws.
 */
#include "engine/app/gl_shader.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminating NUL and is 0 without a log; the one-byte
    // minimum keeps the buffer non-empty.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log;
}

// Every shader opens with the version line; every vertex shader reads its position at location 0.
constexpr std::string_view kFragmentOpening = "#version 330 core\n";
constexpr std::string_view kVertexOpening =
    "#version 330 core\nlayout(location = 0) in vec3 aPosition;\n";

GLuint Compile(GLenum type, std::string_view source) {
    const GLuint shader = glCreateShader(type);
    const std::string_view opening = type == GL_VERTEX_SHADER ? kVertexOpening : kFragmentOpening;
    const char* texts[] = {opening.data(), source.data()};
    // Explicit lengths mean the views need no terminating NUL. The opening goes first because
    // #version must precede any other code.
    const GLint lengths[] = {static_cast<GLint>(opening.size()), static_cast<GLint>(source.size())};
    glShaderSource(shader, 2, texts, lengths);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = ShaderLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error("GL shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlShader::GlShader(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The vertex shader is a raw handle, so nothing else would free it.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Still attached, the shaders are only flagged here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(program_, length, nullptr, log.data());
        glDeleteProgram(program_);
        throw std::runtime_error("GL program does not link: " + log);
    }
}

GlShader::~GlShader() {
    glDeleteProgram(program_);
}

}  // namespace engine

/*
 * Compiles a vertex and a fragment stage, links them and owns the resulting program. A stage that
 * fails to compile makes the link fail, so the link status is the one test, and the compile logs
 * are gathered for its message.
 */
#include "platform/gl/Shader.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

void Attach(GLuint program, GLenum kind, std::string_view source, std::string& log) {
    // The version line must come before all else in a GLSL source.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    std::array<char, 512> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    log += message.data();
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it while it is attached, and frees it with the program.
    glDeleteShader(shader);
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) : _program(glCreateProgram()) {
    std::string log;
    Attach(_program, GL_VERTEX_SHADER, vertexSource, log);
    Attach(_program, GL_FRAGMENT_SHADER, fragmentSource, log);
    glLinkProgram(_program);
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked) return;
    // The destructor does not run for a constructor that throws.
    glDeleteProgram(_program);
    throw std::runtime_error("the graphics driver refuses a shader: " + log.substr(0, log.find('\n')));
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

void Shader::Use() const {
    glUseProgram(_program);
}

// Gives -1 for a name the linked program does not use.
int Shader::Uniform(const char* name) const {
    return glGetUniformLocation(_program, name);
}

}  // namespace platform

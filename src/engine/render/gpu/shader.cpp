/*
 * Builds a program from two sources and writes its uniforms. Compile errors are not checked stage
 * by stage: a broken stage makes the link fail, and the remarks gathered on the way go into the
 * exception. Set() acts on whichever program is current, so Use() must come before it.
 */
#include "engine/render/gpu/shader.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {
namespace {

/// Compiles a stage into `program` and returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, std::string_view body) {
    // The version must be the very first line of a shader, so it is put in front here.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n{}", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Zeroed, so that an empty log reads as an empty string; longer logs are cut to fit.
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while attached and goes with the program.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) : program(glCreateProgram()) {
    const std::string remarks =
        Attach(program, GL_VERTEX_SHADER, vertexSource) + Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_TRUE) return;

    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    // A constructor that throws gets no destructor call, so the program is deleted here.
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("a shader does not compile: {}{}", remarks, log.data()));
}

Shader::~Shader() {
    glDeleteProgram(program);
}

void Shader::Use() const {
    glUseProgram(program);
}

int Shader::Find(const char* uniform) const {
    return glGetUniformLocation(program, uniform);
}

void Shader::Set(int location, int value) {
    glUniform1i(location, value);
}
void Shader::Set(int location, float value) {
    glUniform1f(location, value);
}
void Shader::Set(int location, const glm::vec2& value) {
    glUniform2fv(location, 1, &value.x);
}
void Shader::Set(int location, const glm::vec3& value) {
    glUniform3fv(location, 1, &value.x);
}
void Shader::Set(int location, const glm::vec4& value) {
    glUniform4fv(location, 1, &value.x);
}
// Both glm and OpenGL store matrices column by column, so no transposing is needed.
void Shader::Set(int location, const glm::mat4& value) {
    glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

// Fills a uniform array from the element at `location` onwards. An empty span has no front to
// point at, so it is skipped.
void Shader::Set(int location, std::span<const glm::vec4> values) {
    if (!values.empty()) glUniform4fv(location, static_cast<GLsizei>(values.size()), &values.front().x);
}

}  // namespace engine

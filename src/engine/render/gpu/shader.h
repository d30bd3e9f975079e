#pragma once

#include <span>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

/// A linked GLSL ES 3.00 program. Needs a graphics context.
class Shader {
public:
    /// The sources come without `#version` and precision lines. Throws std::runtime_error with the compiler's log.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;

    /// A uniform's location, worth keeping; -1, which Set() ignores, when the program has none of that name.
    int Find(const char* uniform) const;

    /// These write to the program in use.
    static void Set(int location, int value);
    static void Set(int location, float value);
    static void Set(int location, const glm::vec2& value);
    static void Set(int location, const glm::vec3& value);
    static void Set(int location, const glm::vec4& value);
    static void Set(int location, const glm::mat4& value);
    static void Set(int location, std::span<const glm::vec4> values);

private:
    unsigned program;
};

}  // namespace engine

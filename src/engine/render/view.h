#pragma once

#include <glm/glm.hpp>

namespace engine {

/// Where something is seen from, and where the picture lands.
struct View {
    /// World to eye space: left-handed, looking along +z.
    glm::mat4 worldToEye{1.0f};
    /// Eye to clip space, as made by glm::perspectiveLH_NO or glm::orthoLH_NO.
    glm::mat4 projection{1.0f};
    /// x, y, width and height in pixels, from the bottom left.
    glm::ivec4 viewport{0};

    glm::mat4 WorldToClip() const { return projection * worldToEye; }
    bool IsOrthographic() const { return projection[3][3] != 0.0f; }
};

}  // namespace engine

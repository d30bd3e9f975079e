#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace engine {

/// The fixed-function switches of a draw. Whoever draws applies a whole state first and restores nothing.
struct DrawState {
    /// `Hidden` draws only behind what is there.
    enum class Depth { Off, Test, TestAndWrite, Hidden };
    enum class Cull { None, Back, Front };

    /// Colours have their alpha multiplied in, so colour with zero alpha adds light.
    bool blend = true;
    Depth depth = Depth::Off;
    Cull cull = Cull::None;

    void Apply() const;
};

/// Rectangles here are x, y, width and height in pixels, from the bottom left.
void SetViewport(const glm::ivec4& pixels);
/// Limits drawing and clearing to a rectangle; nullopt lifts the limit.
void SetScissor(const std::optional<glm::ivec4>& pixels);

void ClearColor(const glm::vec4& premultiplied);
void ClearDepth();

/// Sends the drawing that follows to the window.
void BindScreen();
/// Waits until everything asked for has been drawn.
void FinishDrawing();

}  // namespace engine

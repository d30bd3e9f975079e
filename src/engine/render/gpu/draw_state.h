#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace engine {

/// The fixed-function switches of a draw. Whoever draws applies a whole state first and restores nothing.
struct DrawState {
    /// `Hidden` draws only behind what is there.
    enum class Depth { Off, Test, TestAndWrite, Hidden };
    enum class Cull { None, Back, Front };
    /// `Leave` marks the pixels it draws until the depth is cleared, and `Erase` unmarks them; `Require` draws only on
    /// marked ones.
    enum class Mark { Ignore, Leave, Erase, Require };

    /// Colours have their alpha multiplied in, so colour with zero alpha adds light.
    bool blend = true;
    Depth depth = Depth::Off;
    Cull cull = Cull::None;
    Mark mark = Mark::Ignore;

    void Apply() const;

    bool operator==(const DrawState&) const = default;
};

/// Rectangles here are x, y, width and height in pixels, from the bottom left.
void SetViewport(const glm::ivec4& pixels);
/// Limits drawing and clearing to a rectangle; nullopt lifts the limit.
void SetScissor(const std::optional<glm::ivec4>& pixels);

void ClearColor(const glm::vec4& premultiplied);
void ClearDepth();

/// Sends the drawing that follows to the window.
void BindScreen();
/// Has a software rasteriser's threads begin on what has been asked for, while this one prepares more. They would
/// otherwise rest until the frame's end. A GPU is left to its own pace.
void StartRasterising();
/// Waits until everything asked for has been drawn.
void FinishDrawing();

}  // namespace engine

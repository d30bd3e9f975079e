#pragma once

#include "engine/render/gpu/texture.h"

namespace engine {

/// A picture to draw into, with depth and stencil. Nothing touches OpenGL before the first Bind().
class RenderTarget {
public:
    /// `samples` above 1 smooths edges.
    explicit RenderTarget(glm::ivec2 size, int samples = 1);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    glm::ivec2 Size() const { return color.Size(); }

    /// Sends the drawing that follows here.
    void Bind();
    /// Ends the drawing: the texture now shows it.
    void Resolve();

    /// Shows it in a window of the same size.
    void CopyToScreen();

    /// Unlike a loaded picture it is upside down: v = 0 is the bottom row.
    const Texture& ColorTexture() const { return color; }

    /// What was drawn, upright, with its alpha.
    Bitmap Read();

private:
    void Create();
    unsigned AttachStorage(unsigned format, unsigned attachment) const;

    Texture color;
    int samples;
    unsigned textureFramebuffer = 0;
    unsigned sampledFramebuffer = 0;
    unsigned sampledColor = 0;
    unsigned depthStencil = 0;
};

}  // namespace engine

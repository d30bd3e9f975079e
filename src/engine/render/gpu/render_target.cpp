/*
 * Draws into a texture, by way of a multisampled renderbuffer when smoothing is asked for. Bind()
 * creates the framebuffers on first use and picks the one to draw into; Resolve() then averages
 * the samples into the texture, which CopyToScreen() and Read() rely on. Blits and reads change
 * the framebuffer bindings, so Bind() must come again before more drawing here.
 */
#include "engine/render/gpu/render_target.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace engine {
namespace {

void Blit(GLuint from, GLuint to, glm::ivec2 size) {
    // The scissor would cut a blit too. It stays off afterwards, so a caller that needs one sets
    // it again.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int sampleCount)
    : color(size), samples(sampleCount > 1 ? sampleCount : 0) {}

// Without a texture framebuffer nothing was ever created. The multisampled names may be 0, which
// OpenGL ignores.
RenderTarget::~RenderTarget() {
    if (textureFramebuffer == 0) return;
    glDeleteFramebuffers(1, &textureFramebuffer);
    glDeleteFramebuffers(1, &sampledFramebuffer);
    glDeleteRenderbuffers(1, &sampledColor);
    glDeleteRenderbuffers(1, &depthStencil);
}

void RenderTarget::Bind() {
    if (textureFramebuffer == 0) Create();
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? sampledFramebuffer : textureFramebuffer);
}

// Without multisampling the drawing went straight into the texture, and there is nothing to do.
void RenderTarget::Resolve() {
    if (sampledFramebuffer != 0) Blit(sampledFramebuffer, textureFramebuffer, Size());
}

void RenderTarget::CopyToScreen() {
    Resolve();
    Blit(textureFramebuffer, 0, Size());
}

Bitmap RenderTarget::Read() {
    Bind();
    Resolve();
    Bitmap bitmap(Size());
    const glm::ivec2 size = bitmap.size;
    // Pixels cannot be read from a multisampled framebuffer, so the resolved one is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL delivers the bottom row first. Rows trade places from both ends: of 5 rows, 0 swaps
    // with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    bitmap.DivideByAlpha();
    return bitmap;
}

void RenderTarget::Create() {
    glGenFramebuffers(1, &textureFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Bind(), 0);
    if (samples > 0) {
        glGenFramebuffers(1, &sampledFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer);
        sampledColor = AttachStorage(GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // It goes to the framebuffer bound last: the multisampled one if there is one, otherwise the
    // texture's. That is also the one checked below, and its attachments must agree in sample
    // count.
    depthStencil = AttachStorage(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver refuses a render target");
}

unsigned RenderTarget::AttachStorage(unsigned format, unsigned attachment) const {
    GLuint storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    // With 0 samples this makes ordinary storage, so one call serves both cases.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, Size().x, Size().y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    return storage;
}

}  // namespace engine

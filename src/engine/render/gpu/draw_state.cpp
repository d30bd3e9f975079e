/*
 * Turns a description of a draw into OpenGL ES state, with helpers for the viewport, scissor,
 * clearing and flushing. Apply sets every blend, depth, culling and stencil setting it knows, so a
 * draw does not inherit these from the one before.
 */
#include "engine/render/gpu/draw_state.h"

#include <GLES3/gl3.h>

#include "engine/platform/window.h"

namespace engine {
namespace {

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

}  // namespace

void DrawState::Apply() const {
    Switch(GL_BLEND, blend);
    // Expects premultiplied colours; one with alpha 0 adds pure light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    // Hidden passes only where something nearer has already been drawn.
    glDepthFunc(depth == Depth::Hidden ? GL_GREATER : GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
    Switch(GL_CULL_FACE, cull != Cull::None);
    glFrontFace(GL_CW);  // Space is left-handed.
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
    Switch(GL_STENCIL_TEST, mark != Mark::Ignore);
    glStencilFunc(mark == Mark::Require ? GL_EQUAL : GL_ALWAYS, 1, 1);
    // Leave writes the reference value 1, and Erase 0, only where the depth test passes too.
    glStencilOp(GL_KEEP, GL_KEEP, mark == Mark::Leave ? GL_REPLACE : mark == Mark::Erase ? GL_ZERO : GL_KEEP);
}

void SetViewport(const glm::ivec4& pixels) {
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
}

void SetScissor(const std::optional<glm::ivec4>& pixels) {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    // OpenGL rejects negative sizes, so an inverted rectangle becomes an empty one.
    if (pixels) glScissor(pixels->x, pixels->y, std::max(pixels->z, 0), std::max(pixels->w, 0));
}

void ClearColor(const glm::vec4& premultiplied) {
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
    // Clearing obeys the depth mask, which an earlier Apply may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void BindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void StartRasterising() {
    if (IsSoftwareRendering()) glFlush();
}

void FinishDrawing() {
    // Blocks until the GPU has finished, whereas the flush above only submits the work.
    glFinish();
}

}  // namespace engine

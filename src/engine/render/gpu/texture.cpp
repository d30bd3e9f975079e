/*
 * Collects pixel patches in memory and brings them to the GPU when the texture is bound. Write()
 * queues a patch and raises `rows` if it reaches lower than before; Bind() then allocates if the
 * row count changed, and uploads what is queued. Growing makes a new, taller texture and copies
 * the old one over, so the OpenGL name can change from one Bind() to the next.
 */
#include "engine/render/gpu/texture.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// In strips: a blank picture as large as an atlas takes longer to make than to send.
void ClearBoundTexture(glm::ivec2 size, int firstRow) {
    // A tall area is cleared by sending the same blank strip again: 100 rows go as 32, 32, 32 and
    // 4.
    constexpr int STRIP_HEIGHT = 32;
    const Bitmap blank({size.x, STRIP_HEIGHT});
    for (int top = firstRow; top < size.y; top += STRIP_HEIGHT)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, size.x, std::min(STRIP_HEIGHT, size.y - top), GL_RGBA,
                        GL_UNSIGNED_BYTE, blank.pixels.data());
}

void CopyIntoBoundTexture(GLuint source, glm::ivec2 size) {
    // The caller may be in the middle of drawing, so its read framebuffer is put back at the end.
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &reader);
}

}  // namespace

Texture::Texture(Bitmap bitmap, TextureFilter filtering, TextureWrap wrapping)
    : size(bitmap.size), filter(filtering), wrap(wrapping) {
    Write({0, 0}, std::move(bitmap));
}

Texture::Texture(glm::ivec2 extent, TextureFilter filtering) : size(extent), filter(filtering) {}

Texture::~Texture() {
    if (name != 0) glDeleteTextures(1, &name);
}

// Rows grow by half until the patch fits, but never past the full height: from 128, a patch ending
// at row 250 leads to 192 and then 288.
void Texture::Write(glm::ivec2 corner, Bitmap bitmap) {
    while (rows < std::min(corner.y + bitmap.size.y, size.y)) rows = std::min(rows + rows / 2, size.y);
    patches.push_back({corner, std::move(bitmap)});
}

unsigned Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    // Must come before the upload, as queued patches may lie in rows that the old texture lacks.
    if (allocatedRows != rows) Allocate();
    glBindTexture(GL_TEXTURE_2D, name);
    if (!patches.empty()) UploadPatches();
    return name;
}

void Texture::Allocate() const {
    const GLuint outgrown = name;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // New storage holds undefined pixels. Only the rows beyond the old ones are cleared, since the
    // copy fills the rest, and none when the first patch covers the whole picture.
    if (patches.empty() || patches.front().bitmap.size != size) ClearBoundTexture({size.x, rows}, allocatedRows);
    if (outgrown != 0) CopyIntoBoundTexture(outgrown, {size.x, allocatedRows});
    glDeleteTextures(1, &outgrown);
    allocatedRows = rows;

    const GLint magnify = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

void Texture::UploadPatches() const {
    for (auto& [corner, bitmap] : patches) {
        // Done here, once for each patch, as it is uploaded and then dropped.
        bitmap.MultiplyByAlpha();
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    }
    patches.clear();
    // The smaller levels derive from the full picture, so they are rebuilt once after all the
    // patches.
    if (filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine

#pragma once

#include "engine/render/gpu/bitmap.h"

namespace engine {

enum class TextureFilter { Linear, Mipmapped, Nearest };
enum class TextureWrap { Clamp, Repeat };

/// An RGBA picture on the GPU, sampled with alpha multiplied in. v = 0 is the bitmap's top row.
/// Nothing touches OpenGL before the first Bind(), so a texture may be made and filled without a context.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureFilter filter = TextureFilter::Linear,
                     TextureWrap wrap = TextureWrap::Clamp);
    /// Transparent all over.
    explicit Texture(glm::ivec2 size, TextureFilter filter = TextureFilter::Linear);
    /// An atlas to be filled with Write() from the top down. It takes memory only for the rows reached so far, so
    /// whoever samples it must multiply v by RowScale().
    static Texture Growing(glm::ivec2 size) { return {size, FIRST_ROWS}; }
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    glm::ivec2 Size() const { return size; }

    /// 1 for a texture that does not grow.
    float RowScale() const { return static_cast<float>(size.y) / static_cast<float>(rows); }

    /// Replaces a region; `corner` is its top left pixel. It reaches the GPU with the next Bind().
    void Write(glm::ivec2 corner, Bitmap bitmap);

    /// Returns the OpenGL name.
    unsigned Bind(int unit = 0) const;

private:
    struct Patch {
        glm::ivec2 corner;
        Bitmap bitmap;
    };

    static constexpr int FIRST_ROWS = 128;

    Texture(glm::ivec2 extent, int firstRows) : size(extent), rows(firstRows) {}

    void Allocate() const;
    void UploadPatches() const;

    glm::ivec2 size;
    int rows = size.y;
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    mutable unsigned name = 0;
    mutable int allocatedRows = 0;
    mutable std::vector<Patch> patches;
};

}  // namespace engine

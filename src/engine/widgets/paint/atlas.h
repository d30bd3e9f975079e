#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu/texture.h"

namespace engine {

/// Where a picture lies in a texture. `uv.min` is its bottom left corner, whichever way up the texture is.
struct TextureRegion {
    const Texture* texture = nullptr;
    Rect uv;
};

/// One texture that many small pictures share, packed on shelves.
class Atlas {
public:
    Atlas();

    /// Nothing when it is full.
    std::optional<TextureRegion> Add(const Bitmap& bitmap);
    /// Forgets every picture, so that its room is used again.
    void Clear();

    /// Solid white, for plain colours.
    TextureRegion White() const { return white; }

private:
    struct Shelf {
        int top, height, used;
    };

    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    Texture texture;
    std::vector<Shelf> shelves;
    TextureRegion white;
};

}  // namespace engine

/*
 * Packs bitmaps into one texture, left to right on shelves whose heights are rounded up so that
 * similar pictures can share them. Room is only ever taken, and comes back all at once when the
 * atlas is cleared.
 */
#include "engine/widgets/paint/atlas.h"

#include "engine/widgets/paint/bitmap_tools.h"

namespace engine {
namespace {

/// Narrow, so that half-empty shelves waste little.
constexpr glm::ivec2 SIZE{1024, 4096};
constexpr int SHELF_STEP = 16;

}  // namespace

Atlas::Atlas() : texture(Texture::Growing(SIZE)) {
    Clear();
}

std::optional<TextureRegion> Atlas::Add(const Bitmap& bitmap) {
    // A rim of repeated edge pixels keeps neighbours from bleeding in.
    const std::optional<glm::ivec2> corner = Reserve(bitmap.size + 2);
    if (!corner) return std::nullopt;
    texture.Write(*corner, Region(bitmap, {-1, -1}, bitmap.size + 2));

    // The corner moves in by one to skip the rim. The bitmap's first row is its top, so the bottom
    // edge has the larger v.
    const Vec2 topLeft = Vec2(*corner + 1) / Vec2(SIZE), extent = Vec2(bitmap.size) / Vec2(SIZE);
    return TextureRegion{&texture, {{topLeft.x, topLeft.y + extent.y}, {topLeft.x + extent.x, topLeft.y}}};
}

void Atlas::Clear() {
    shelves.clear();
    // White goes in again with every clearing, and always fits because no shelf is taken yet.
    white = *Add(Bitmap({2, 2}, glm::u8vec4(255)));
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    // A picture 18 pixels high with its rim goes on a shelf of 32, and only shelves of exactly
    // that height are tried.
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf =
        std::ranges::find_if(shelves, [&](Shelf it) { return it.height == height && it.used + size.x <= SIZE.x; });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height > SIZE.y || size.x > SIZE.x) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, height, 0});
    }
    shelf->used += size.x;
    return glm::ivec2(shelf->used - size.x, shelf->top);
}

}  // namespace engine

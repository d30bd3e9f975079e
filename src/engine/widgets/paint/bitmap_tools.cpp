/*
 * Small pixel operations that prepare bitmaps for textures; reads outside a bitmap are clamped to
 * its edge.
 */
#include "engine/widgets/paint/bitmap_tools.h"

#include <algorithm>

namespace engine {
namespace {

glm::u8vec4 ClampedAt(const Bitmap& bitmap, int x, int y) {
    return bitmap.At(std::clamp(x, 0, bitmap.size.x - 1), std::clamp(y, 0, bitmap.size.y - 1));
}

}  // namespace

bool IsOpaque(const Bitmap& bitmap) {
    constexpr int SOLID = 252;  // Rasterising rounds full coverage down a little.
    return std::ranges::all_of(bitmap.pixels, [](glm::u8vec4 pixel) { return pixel.a >= SOLID; });
}

Bitmap Region(const Bitmap& bitmap, glm::ivec2 corner, glm::ivec2 size) {
    Bitmap region(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) region.At(x, y) = ClampedAt(bitmap, corner.x + x, corner.y + y);
    return region;
}

Bitmap Halved(Bitmap bitmap) {
    // Weighting by alpha keeps the colour of transparent pixels out of the mean; it is undone once
    // the pixels are averaged.
    bitmap.MultiplyByAlpha();
    // Widened to int, as four bytes can add up to 1020.
    const auto at = [&bitmap](int x, int y) { return glm::ivec4(ClampedAt(bitmap, x, y)); };
    // An odd last row or column is left out, so 5 becomes 2. A side of 1 stays 1, its clamped
    // neighbour repeating the same pixel.
    Bitmap half(glm::max(bitmap.size / 2, 1));
    for (int y = 0; y < half.size.y * 2; y += 2)
        for (int x = 0; x < half.size.x * 2; x += 2)
            half.At(x / 2, y / 2) = (at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1)) / 4;
    half.DivideByAlpha();
    return half;
}

}  // namespace engine

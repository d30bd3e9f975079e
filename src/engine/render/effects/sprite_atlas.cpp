/*
 * Packs sprites into one shared texture on demand and remembers where each one went. Region
 * answers from its map when it can; otherwise it draws a stock shape or loads a picture, and Place
 * finds a cell and writes the pixels there. Cells are never given back, so space runs out for good
 * once the rows fill the height.
 */
#include "engine/render/effects/sprite_atlas.h"

#include <fmt/format.h>

#include "engine/render/effects/stock_sprites.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// A drawing of a few units, such as a leaf, needs no more pixels than a stock sprite.
Bitmap LoadFitted(const Resources& resources, std::string_view path, int smallSize, int largeSize) {
    Bitmap bitmap = LoadPicture(resources, path);
    const int extent = std::max(bitmap.size.x, bitmap.size.y);
    return extent <= smallSize ? bitmap
                               : LoadPicture(resources, path, glm::ivec2(extent < largeSize ? smallSize : largeSize));
}

}  // namespace

SpriteAtlas& SpriteAtlas::Of(World& world) {
    return world.GetOrEmplace<SpriteAtlas>(world.resources);
}

void SpriteAtlas::Check(std::string_view sprite, const XmlNode& user) const {
    if (IsStockSprite(sprite) || regions.contains(sprite)) return;
    if (!resources.Exists(sprite, ".svg") && !resources.Exists(sprite, ".png"))
        user.Fail(fmt::format("there is no sprite \"{}\"", sprite));
}

const Rect& SpriteAtlas::Region(std::string_view sprite) {
    if (const auto found = regions.find(sprite); found != regions.end()) return found->second;
    Rect& region = regions[std::string(sprite)];
    return region = Place(IsStockSprite(sprite) ? DrawStockSprite(sprite, STOCK_SIZE)
                                                : LoadFitted(resources, sprite, STOCK_SIZE, PICTURE_SIZE));
}

Rect SpriteAtlas::Place(Bitmap bitmap) {
    constexpr int GUTTER = 2;
    const int extent = std::max(bitmap.size.x, bitmap.size.y);
    // A stock sprite of 126 takes a cell of 128, eight to a row; a picture of 200 takes one of
    // 256, four to a row.
    const int cell = (extent <= STOCK_SIZE ? STOCK_SIZE : std::max(extent, PICTURE_SIZE)) + GUTTER;
    // A new cell size starts at the right end, as if its row were full, so that the check below
    // opens its first row.
    glm::ivec2& next = rows.try_emplace(cell, SIZE).first->second;
    if (next.x + cell > SIZE.x) {
        if (cell > SIZE.x || usedHeight + cell > SIZE.y) throw ResourceError("the effects have too many large sprites");
        next = {0, std::exchange(usedHeight, usedHeight + cell)};
    }
    const glm::ivec2 corner = std::exchange(next, next + glm::ivec2(cell, 0));
    // The half texel inset keeps filtering at the edge from reaching into the gutter.
    Rect region{(Vec2(corner) + 0.5f) / Vec2(SIZE), (Vec2(corner + bitmap.size) - 0.5f) / Vec2(SIZE)};
    texture.Write(corner, std::move(bitmap));
    return region;
}

}  // namespace engine

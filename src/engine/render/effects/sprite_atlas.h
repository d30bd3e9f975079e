#pragma once

#include "engine/core/math.h"
#include "engine/render/gpu/texture.h"
#include "engine/resources/resources.h"

namespace engine {

class World;

/// The one texture of all particles, trails and shadows. A sprite is drawn into it when first shown.
class SpriteAtlas {
public:
    explicit SpriteAtlas(const Resources& resources) : resources(resources) {}

    static SpriteAtlas& Of(World& world);

    /// Fails at `user` unless `sprite` is a stock sprite or the path of a picture.
    void Check(std::string_view sprite, const XmlNode& user) const;

    /// In texture coordinates; `min` is the top left.
    const Rect& Region(std::string_view sprite);

    const Texture& Picture() const { return texture; }

private:
    static constexpr glm::ivec2 SIZE{1024, 2048};
    static constexpr int STOCK_SIZE = 126;
    static constexpr int PICTURE_SIZE = 254;

    Rect Place(Bitmap bitmap);

    const Resources& resources;
    Texture texture = Texture::Growing(SIZE);
    StringMap<Rect> regions;
    /// Sprites fill rows of one height each. For each height, where its latest row goes on.
    std::map<int, glm::ivec2> rows;
    int usedHeight = 0;
};

}  // namespace engine

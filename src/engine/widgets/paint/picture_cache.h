#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/widgets/paint/atlas.h"
#include "engine/widgets/paint/glyph_table.h"
#include "engine/widgets/paint/picture_worker.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text/fonts.h"

namespace engine {

/// Sprites and glyphs, rasterised at the sizes they are drawn at. Small ones share the atlas, which starts afresh
/// when it is full; large ones have a texture of their own until they go unused. What a call returns holds until the
/// next call.
class PictureCache {
public:
    struct SpritePicture {
        TextureRegion region;
        bool isOpaque = false;
        std::unique_ptr<Texture> ownTexture;
        int lastFrame = 0;
    };
    using Glyph = AtlasGlyph;

    /// `beforeReuse` must draw whatever still relies on the atlas's contents.
    PictureCache(Fonts& glyphFonts, std::function<void()> beforeReuse);

    void BeginFrame();

    /// `scale` is in pixels to the sprite's unit.
    const SpritePicture& Get(const Sprite& sprite, float scale);
    /// Has a drawing rasterised on another thread, so that the Get() that shows it later finds it made. What is
    /// prepared and never shown is held until the cache goes.
    void Prepare(const Sprite& sprite, float scale);
    /// `size` and `outline` are in pixels.
    const Glyph& Get(FontStyle style, char32_t code, int size, int outline);
    TextureRegion White() const { return atlas.White(); }
    /// Frees what was prepared and not yet shown.
    void DropPrepared() { worker.Drop(); }
    /// Whether anything was prepared on another thread.
    bool HasPrepared() const { return worker.IsUsed(); }

private:
    using SpriteKey = PictureWorker::Key;

    static SpriteKey KeyFor(const Sprite& sprite, float scale);
    Bitmap Rasterise(const SpriteKey& key);
    TextureRegion Pack(const Bitmap& bitmap);

    Fonts& fonts;
    std::function<void()> beforeAtlasReuse;
    Atlas atlas;
    struct HashKey {
        size_t operator()(const SpriteKey& key) const {
            return std::hash<const void*>{}(key.first) ^ static_cast<size_t>(key.second) * 0x9E3779B97F4A7C15u;
        }
    };

    /// Looked up for every sprite of every frame: a hash keeps that to a touch or two of memory.
    std::unordered_map<SpriteKey, SpritePicture, HashKey> sprites;
    /// Those of `sprites` with a texture of their own: the few that a frame must look at to free.
    std::vector<SpriteKey> ownTextures;
    /// Last, so that it stops before the rest goes.
    PictureWorker worker;
    GlyphTable glyphs;
    int frame = 0;
};

}  // namespace engine

/*
 * Looks pictures up by sprite and rounded pixel size, and rasterises them on a miss. Both Get()
 * overloads may call Pack(), which empties a full atlas along with the entries that point into it.
 * Textures outside the atlas age by the frame counter that BeginFrame() advances.
 */
#include "engine/widgets/paint/picture_cache.h"

#include "engine/widgets/paint/bitmap_tools.h"

namespace engine {
namespace {

constexpr int LARGEST_SHARED = 500;
constexpr float LARGEST_PICTURE = 2048;
constexpr int FRAMES_KEPT_UNUSED = 600;

}  // namespace

PictureCache::PictureCache(Fonts& glyphFonts, std::function<void()> beforeReuse)
    : fonts(glyphFonts), beforeAtlasReuse(std::move(beforeReuse)) {}

void PictureCache::BeginFrame() {
    ++frame;
    // Each key listed here must have its entry in `sprites`, as the lookup is used unchecked. A
    // picture last shown in frame 100 stays through frame 700 and goes in 701.
    std::erase_if(ownTextures, [this](const SpriteKey& key) {
        const auto found = sprites.find(key);
        if (frame - found->second.lastFrame <= FRAMES_KEPT_UNUSED) return false;
        sprites.erase(found);
        return true;
    });
}

PictureCache::SpriteKey PictureCache::KeyFor(const Sprite& sprite, float scale) {
    const float longestSide = std::max(sprite.size.x, sprite.size.y);
    // Nearby scales share a picture: a 100 by 50 sprite gets 150 pixels at 1.5 and at 1.504. The
    // lower bound keeps a tiny one from rounding to none.
    return {&sprite, static_cast<int>(std::clamp(std::round(longestSide * scale), 1.0f, LARGEST_PICTURE))};
}

Bitmap PictureCache::Rasterise(const SpriteKey& key) {
    if (std::optional<Bitmap> prepared = worker.Take(key)) return std::move(*prepared);
    const auto [sprite, pixels] = key;
    return sprite->Rasterise(static_cast<float>(pixels) / std::max(sprite->size.x, sprite->size.y));
}

void PictureCache::Prepare(const Sprite& sprite, float scale) {
    // Decoding PNGs may set the decoder up, which is for one thread only.
    if (!sprite.IsDrawing()) return;
    const SpriteKey key = KeyFor(sprite, scale);
    if (!sprites.contains(key)) worker.Add(key);
}

const PictureCache::SpritePicture& PictureCache::Get(const Sprite& sprite, float scale) {
    const SpriteKey key = KeyFor(sprite, scale);
    auto found = sprites.find(key);
    if (found == sprites.end()) {
        Bitmap bitmap = Rasterise(key);
        // Read first, because the bitmap may be moved into a texture below.
        SpritePicture picture{.isOpaque = IsOpaque(bitmap)};
        if (std::max(bitmap.size.x, bitmap.size.y) <= LARGEST_SHARED) {
            picture.region = Pack(bitmap);
        } else {
            picture.ownTexture = std::make_unique<Texture>(std::move(bitmap));
            picture.region = {picture.ownTexture.get(), {{0, 1}, {1, 0}}};
            ownTextures.push_back(key);
        }
        found = sprites.emplace(key, std::move(picture)).first;
    }
    found->second.lastFrame = frame;
    return found->second;
}

const PictureCache::Glyph& PictureCache::Get(FontStyle style, char32_t code, int size, int outline) {
    const auto field = [](auto value, int shift) { return static_cast<uint64_t>(value) << shift; };
    // The code takes the low 24 bits, size and outline 16 each, style and face 4 each. A larger
    // value would spill into its neighbour and mix glyphs up.
    const uint64_t key = code | field(size, 24) | field(outline, 40) | field(style, 56) | field(fonts.Face(), 60);
    if (const Glyph* found = glyphs.Find(key)) return *found;

    const auto [bitmap, corner] = fonts.Rasterise(style, code, size, outline);
    Glyph glyph;
    if (!bitmap.pixels.empty()) {
        // The corner's y runs down and the quad's up: y -20 with 24 rows at size 32 spans -4 to 20
        // pixels, or -0.125 to 0.625 em.
        const Vec2 bottomLeft(corner.x, -corner.y - bitmap.size.y);
        const auto em = static_cast<float>(size);
        glyph = {Pack(bitmap), {bottomLeft / em, (bottomLeft + Vec2(bitmap.size)) / em}};
    }
    return glyphs.Add(key, glyph);
}

TextureRegion PictureCache::Pack(const Bitmap& bitmap) {
    if (const auto region = atlas.Add(bitmap)) return *region;
    // The old contents must be drawn before they go. Glyphs and shared sprites would then point at
    // reused space, so they are dropped too.
    beforeAtlasReuse();
    atlas.Clear();
    glyphs.Clear();
    std::erase_if(sprites, [](const auto& entry) { return !entry.second.ownTexture; });
    return atlas.Add(bitmap).value();
}

}  // namespace engine

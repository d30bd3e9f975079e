#pragma once

#include "engine/core/color.h"
#include "engine/widgets/paint/batch.h"
#include "engine/widgets/paint/picture_cache.h"
#include "engine/widgets/text/text_layout.h"

namespace engine {

/// Where and how strongly something is painted.
struct Brush {
    Affine toScreen;
    const ClipRegion* clip = nullptr;
    float alpha = 1;
    float brightness = 1;
    bool additive = false;
};

/// One pass over a text's glyphs.
struct Ink {
    Color top, bottom;
    float outline = 0;      ///< Above 0, strokes this far around the glyphs in place of filling them.
    bool usesTags = false;  ///< Colour tags in the text take the place of `top` and `bottom`.
};

/// Turns sprites, colours and laid-out text into batched quads. Only Prepare() and the set-up before it work without a
/// graphics context.
class Painter {
public:
    explicit Painter(Fonts& fonts);

    /// The scale at which pictures should be sharpest, in pixels to the unit, as Begin() sets it.
    void SetSharpScale(float pixelsPerUnit) { sharpScale = pixelsPerUnit; }

    /// `pixelsPerUnit` is the scale at which pictures should be sharpest.
    void Begin(glm::ivec4 viewport, float pixelsPerUnit, DrawStats& stats);
    /// Draws what has been painted so far.
    void Flush() { batch.Flush(); }

    /// Frees every picture made so far. Only between frames.
    void ForgetPictures();

    void Fill(const Brush& brush, const Rect& rect, Color color);
    /// Sliced when the sprite has borders, which `borderScale` sizes.
    void Paint(const Brush& brush, const Rect& rect, Color color, const Sprite& sprite, float borderScale = 1);
    void Paint(const Brush& brush, const Rect& rect, Color color, const TextureRegion& region);
    /// `corner` is the bottom left of the box that the text was laid out in.
    void Write(const Brush& brush, Vec2 corner, const TextLayout& layout, FontStyle font, const Ink& ink);

    /// Has the picture that Paint() would need made on another thread, ahead of the frame that shows it.
    void Prepare(const Brush& brush, const Rect& rect, const Sprite& sprite, float borderScale = 1);

    /// Frees the pictures that were prepared and not yet painted.
    void DropPrepared() { pictures->DropPrepared(); }

    /// Whether the sprite lets nothing through when painted in `rect`.
    bool IsOpaque(const Brush& brush, const Rect& rect, const Sprite& sprite);

private:
    void PaintSliced(const Brush& brush, const Rect& rect, Color color, const Sprite& sprite, float borderScale);
    const PictureCache::SpritePicture& PictureFor(const Brush& brush, const Rect& rect, const Sprite& sprite);
    float SlicedScale(const Brush& brush, const Rect& rect, const Sprite& sprite, float borderScale) const;
    float WholeScale(const Brush& brush, const Rect& rect, const Sprite& sprite) const;
    float RasterScale(float scale) const;

    Fonts& fonts;
    Batch batch;
    std::optional<PictureCache> pictures;
    float sharpScale = 1;
};

}  // namespace engine

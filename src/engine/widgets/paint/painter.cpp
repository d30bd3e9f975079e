/*
 * Turns fills, sprites and text into textured quads for the batch. For every picture it works out
 * how many pixels it will cover on screen, rounds that to a step, and asks the picture cache for a
 * rasterised version. Each frame begins by setting the sharp scale, the viewport and the cache's
 * frame, after which painting calls run in drawing order. Preparing a sprite uses the same scale
 * calculations as painting it, so the two must change together.
 */
#include "engine/widgets/paint/painter.h"

#include "engine/core/heap.h"
#include "engine/widgets/paint/slices.h"

namespace engine {
namespace {

/// Sizes between two steps share a picture, so that a growing widget is not rasterised every frame.
constexpr float SIZE_STEPS_PER_DOUBLING = 3;
/// Smaller glyphs are rasterised at twice their size, which lets them stand between pixels and stay crisp.
constexpr float LARGEST_OVERSAMPLED_GLYPH = 26;
constexpr float LARGEST_GLYPH = 256;
/// A plain colour over more pixels than this repays a draw call of its own.
constexpr float LARGE_AREA = 100'000;

Vec4 Premultiplied(Color color, const Brush& brush) {
    const float alpha = Clamp01(color.a) * brush.alpha;
    // With premultiplied blending, alpha 0 adds the colour to what lies beneath without dimming
    // it.
    return {color.Rgb() * brush.brightness * alpha, brush.additive ? 0 : alpha};
}

std::array<Batch::Corner, 4> MakeQuad(const Affine& toScreen, const Rect& rect, const Rect& uv, Vec4 top, Vec4 bottom) {
    return {{{toScreen * rect.min, uv.min, bottom},
             {toScreen * Vec2(rect.max.x, rect.min.y), {uv.max.x, uv.min.y}, bottom},
             {toScreen * rect.max, uv.max, top},
             {toScreen * Vec2(rect.min.x, rect.max.y), {uv.min.x, uv.max.y}, top}}};
}

Rect PartOf(const Rect& whole, Vec2 from, Vec2 to) {
    return {glm::mix(whole.min, whole.max, from), glm::mix(whole.min, whole.max, to)};
}

/// Borders keep their shape: they shrink to fit, and a sprite sliced along one axis scales with the other.
float FittedBorderScale(const Sprite& sprite, Vec2 size, float scale) {
    const Vec2 borders{sprite.border.x + sprite.border.z, sprite.border.y + sprite.border.w};
    // With no borders above and below, the sprite's whole height must fill the rectangle, and the
    // given scale plays no part. A sprite of 90 by 30 with side borders of 20 each, on 300 by 60,
    // gets min(60 / 30, 300 / 40) = 2.
    if (borders.y == 0) return std::min(size.y / sprite.size.y, size.x / borders.x);
    if (borders.x == 0) return std::min(size.x / sprite.size.x, size.y / borders.y);
    return std::min({scale, size.x / borders.x, size.y / borders.y});
}

float LargerScale(const Affine& toScreen) {
    const Vec2 scale = toScreen.Scale();
    return std::max(scale.x, scale.y);
}

}  // namespace

Painter::Painter(Fonts& fonts) : fonts(fonts) {
    ForgetPictures();
}

void Painter::ForgetPictures() {
    // Asked before the cache is replaced, as the old one is gone afterwards. On construction there
    // is none yet.
    const bool hadPrepared = pictures && pictures->HasPrepared();
    pictures.emplace(fonts, [this] { batch.Flush(); });
    // The preparing thread's memory is not reused by this one.
    if (hadPrepared) ReturnFreeMemory();
}

void Painter::Begin(glm::ivec4 viewport, float pixelsPerUnit, DrawStats& stats) {
    SetSharpScale(pixelsPerUnit);
    batch.Begin(viewport, stats);
    pictures->BeginFrame();
}

void Painter::Fill(const Brush& brush, const Rect& rect, Color color) {
    const Vec2 pixels = rect.Size() * brush.toScreen.Scale();
    // At 400 by 300 pixels the fill goes without a texture; at 300 by 300 it takes the white
    // picture, which can share a draw call with other pictures.
    Paint(brush, rect, color, pixels.x * pixels.y > LARGE_AREA ? TextureRegion{} : pictures->White());
}

void Painter::Paint(const Brush& brush, const Rect& rect, Color color, const Sprite& sprite, float borderScale) {
    if (rect.IsEmpty()) return;
    if (sprite.IsSliced()) return PaintSliced(brush, rect, color, sprite, borderScale);
    Paint(brush, rect, color, PictureFor(brush, rect, sprite).region);
}

void Painter::Paint(const Brush& brush, const Rect& rect, Color color, const TextureRegion& region) {
    if (rect.IsEmpty()) return;
    const Vec4 tint = Premultiplied(color, brush);
    auto quad = MakeQuad(brush.toScreen, rect, region.uv, tint, tint);
    // Upright quads snap to whole pixels, so neighbours with a common edge meet without a gap or a
    // blended seam. The bit over one half makes an edge near the middle of a pixel round up
    // despite float error: 10.4995 becomes 11. Turned quads are left alone, since snapping would
    // bend them.
    if (brush.toScreen.IsAxisAligned())
        for (Batch::Corner& corner : quad) corner.position = glm::floor(corner.position + 0.501f);
    batch.Add(region.texture, quad, *brush.clip);
}

void Painter::PaintSliced(const Brush& brush, const Rect& rect, Color color, const Sprite& sprite, float borderScale) {
    const float scale = FittedBorderScale(sprite, rect.Size(), borderScale);
    // The picture's scale includes the screen scale, whereas `scale` sizes the borders in the
    // rectangle's own units.
    const TextureRegion region = pictures->Get(sprite, SlicedScale(brush, rect, sprite, borderScale)).region;
    const bool tiled = sprite.middle == Sprite::Middle::Tiled;
    const Slices columns(rect.Size().x, sprite.size.x, {sprite.border.x, sprite.border.z}, scale, tiled);
    // Rows count from the bottom, as the uv does, so the bottom border comes first.
    const Slices rows(rect.Size().y, sprite.size.y, {sprite.border.w, sprite.border.y}, scale, tiled);
    for (int row = 0; row < rows.Count(); ++row) {
        for (int column = 0; column < columns.Count(); ++column) {
            if (sprite.middle == Sprite::Middle::Empty && rows.IsMiddle(row) && columns.IsMiddle(column)) continue;
            const Slices::Slice x = columns[column], y = rows[row];
            const Rect uv = PartOf(region.uv, {x.sourceFrom, y.sourceFrom}, {x.sourceTo, y.sourceTo});
            Paint(brush, PartOf(rect, {x.from, y.from}, {x.to, y.to}), color, TextureRegion{region.texture, uv});
        }
    }
}

void Painter::Write(const Brush& brush, Vec2 corner, const TextLayout& layout, FontStyle font, const Ink& ink) {
    const float pixels = layout.fontSize * RasterScale(LargerScale(brush.toScreen));
    // At a font size of 12 and a raster scale of 1, glyphs are made at 24 pixels; at 30 they are
    // made at 30. The size is a whole number because it is part of what the cache is asked for.
    const float size = std::min(std::ceil(pixels <= LARGEST_OVERSAMPLED_GLYPH ? pixels * 2 : pixels), LARGEST_GLYPH);
    // Converted from layout units to pixels of the raster, so size 12 made at 24 doubles it. A
    // thin outline keeps at least one pixel rather than rounding away.
    const float outline = ink.outline > 0 ? std::max(1.0f, std::round(ink.outline * size / layout.fontSize)) : 0;
    for (const auto& [code, pen, tagged] : layout.glyphs) {
        // Maps ems around this glyph's pen to the screen, which lets the glyph's rectangle be used
        // unscaled below.
        Affine toScreen = brush.toScreen * Affine{{layout.fontSize, 0}, {0, layout.fontSize}, corner + pen};
        // Tested with a generous box before the lookup, so letters scrolled out of view ask for no
        // picture.
        if (toScreen.Bounds({Vec2(-0.5f), Vec2(1.5f)}).Intersection(brush.clip->bounds).IsEmpty()) continue;
        const auto& glyph = pictures->Get(font, code, static_cast<int>(size), static_cast<int>(outline));
        if (!glyph.region.texture) continue;

        // Puts the baseline on a whole pixel. The x position keeps its fraction, so the gaps
        // between letters stay even.
        if (toScreen.IsAxisAligned()) toScreen.origin.y = std::round(toScreen.origin.y);
        const auto colorAt = [&](float height) {
            // The gradient runs from the baseline to 0.75 em and is constant beyond, so letters of
            // different heights agree on the colour at each height.
            const Color color = Mix(ink.bottom, ink.top, Clamp01(height / 0.75f));
            // A tag replaces the hue but keeps the ink's alpha, so tagged words fade with the
            // rest.
            return Premultiplied(tagged && ink.usesTags ? Color{tagged->r, tagged->g, tagged->b, color.a} : color,
                                 brush);
        };
        const Vec4 top = colorAt(glyph.rect.max.y), bottom = colorAt(glyph.rect.min.y);
        batch.Add(glyph.region.texture, MakeQuad(toScreen, glyph.rect, glyph.region.uv, top, bottom), *brush.clip);
    }
}

void Painter::Prepare(const Brush& brush, const Rect& rect, const Sprite& sprite, float borderScale) {
    if (rect.IsEmpty()) return;
    pictures->Prepare(
        sprite, sprite.IsSliced() ? SlicedScale(brush, rect, sprite, borderScale) : WholeScale(brush, rect, sprite));
}

bool Painter::IsOpaque(const Brush& brush, const Rect& rect, const Sprite& sprite) {
    // Sliced sprites are reported as not opaque without looking at their picture.
    return !sprite.IsSliced() && PictureFor(brush, rect, sprite).isOpaque;
}

const PictureCache::SpritePicture& Painter::PictureFor(const Brush& brush, const Rect& rect, const Sprite& sprite) {
    return pictures->Get(sprite, WholeScale(brush, rect, sprite));
}

float Painter::SlicedScale(const Brush& brush, const Rect& rect, const Sprite& sprite, float borderScale) const {
    return RasterScale(FittedBorderScale(sprite, rect.Size(), borderScale) * LargerScale(brush.toScreen));
}

float Painter::WholeScale(const Brush& brush, const Rect& rect, const Sprite& sprite) const {
    // What is pulled far out along one axis is a gradient or a line, and needs no more pixels for it.
    const Vec2 scale = rect.Size() / sprite.size * brush.toScreen.Scale();
    const auto [lesser, greater] = std::minmax(scale.x, scale.y);
    // A sprite of 100 by 100 shown at 400 by 100 pixels has scales 4 and 1, and is rasterised at
    // 1.5 instead of 4.
    return RasterScale(std::min(greater, lesser * 1.5f));
}

float Painter::RasterScale(float scale) const {
    // Rounds up to the next step, so pictures are mostly shrunk, not enlarged. With a sharp scale
    // of 1, a scale of 1.5 gives ceil(1.65) = 2 steps, or about 1.59. The 0.1 lets a scale up to
    // some 2% above a step still use it, so float noise does not cause a jump.
    const float steps = std::ceil(std::log2(scale / sharpScale) * SIZE_STEPS_PER_DOUBLING - 0.1f);
    return sharpScale * std::exp2(steps / SIZE_STEPS_PER_DOUBLING);
}

}  // namespace engine

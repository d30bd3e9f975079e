/*
 * Paints a render target, a sprite or a plain colour, whole or in part, with an untinted frame on
 * top. Paint() picks PaintWhole() or PaintFilled(); the latter narrows the clip region and then
 * calls PaintWhole(), so a partial fill cuts the picture and does not squash it. Painting,
 * preparing and touch tests all take the picture's place from PictureRect(), which keeps them in
 * agreement.
 */
#include "engine/widgets/image.h"

#include "engine/render/gpu/render_target.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/paint/painter.h"

namespace engine {
namespace {

/// Rasterising rounds full coverage down a little.
constexpr float ALPHA_TOLERANCE = 0.02f;

// In a rectangle from 0 to 200, an amount of 0.25 keeps 0 to 50 for Left and 150 to 200 for Right.
// An amount of 1 keeps everything, for the radial fills too.
Rect FilledPart(Rect rect, ImageFill fill, float amount) {
    const int axis = fill == ImageFill::Left || fill == ImageFill::Right ? 0 : 1;
    const float length = rect.Size()[axis] * amount;
    if (fill == ImageFill::Left || fill == ImageFill::Bottom)
        rect.max[axis] = rect.min[axis] + length;
    else
        rect.min[axis] = rect.max[axis] - length;
    return rect;
}

/// `from` and `to` are in turns, clockwise from the top, and at most half a turn apart.
void KeepWedge(ClipRegion& region, const Rect& rect, float from, float to, const Affine& toScreen) {
    // Turn 0 points up and 0.25 to the right. Scaling by the size bends the angles to the
    // rectangle, so an eighth of a turn points at its corner whatever the aspect.
    const auto rim = [&rect](float turns) {
        return rect.Center() + Vec2(std::sin(2 * PI * turns), std::cos(2 * PI * turns)) * rect.Size();
    };
    // Two half planes meet in the wedge. Coming down from the top to the centre, the left side is
    // the right half of the picture, which is where a clockwise sweep begins.
    region.KeepLeftOf(rim(from), rect.Center(), toScreen);
    region.KeepLeftOf(rect.Center(), rim(to), toScreen);
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    sprite = Sprite::Read(fields, "sprite", GetWorld().resources);
    frame = Sprite::Read(fields, "frame", GetWorld().resources);
    FIELDS(fields, fill, fillAmount, preserveAspect, cover, additive, borderScale, alphaHitThreshold);
}

void Image::SetSprite(std::string_view path) {
    sprite = path.empty() ? nullptr : &Sprite::Load(GetWorld().resources, path);
}

bool Image::StopsTouch(const Rect& rect, Vec2 point) const {
    // Without a sprite or a threshold there is no alpha to ask about, and the whole rectangle
    // answers.
    if (!blocksTouches || !sprite || alphaHitThreshold <= 0) return blocksTouches;
    const Rect picture = PictureRect(rect);
    const Vec2 place = (point - picture.min) / picture.Size();
    const float alpha = std::max(sprite->AlphaAt(place), frame ? frame->AlphaAt(place) : 0);
    // With a threshold of 1, an alpha of 0.98 still stops the touch.
    return picture.Contains(point) && alpha >= alphaHitThreshold - ALPHA_TOLERANCE;
}

void Image::Paint(Painter& painter, const Brush& brush, const Rect& rect) {
    if (color.a <= 0) return;
    Brush own = brush;
    own.additive = additive;
    // A covering picture sticks out of the rectangle, so even a full one goes through
    // PaintFilled() to be clipped.
    if (fillAmount >= 1 && !cover)
        PaintWhole(painter, own, rect);
    else if (fillAmount > 0)
        PaintFilled(painter, own, rect);
    // The frame ignores the fill amount: it is drawn whole even around an empty gauge, and shares
    // only the alpha of `color`.
    if (frame) painter.Paint(own, PictureRect(rect), WHITE.WithAlpha(color.a), *frame, borderScale);
}

bool Image::IsOpaque(Painter& painter, const Brush& brush, const Rect& rect) const {
    // Each of these may let something behind show through; a picture that keeps its aspect, for
    // one, can leave bare strips beside it.
    if (color.a < 1 || fillAmount < 1 || additive || preserveAspect || renderTarget) return false;
    return !sprite || painter.IsOpaque(brush, PictureRect(rect), *sprite);
}

void Image::Prepare(Painter& painter, const Brush& brush, const Rect& rect) const {
    if (sprite && !renderTarget) painter.Prepare(brush, PictureRect(rect), *sprite, borderScale);
    if (frame) painter.Prepare(brush, PictureRect(rect), *frame, borderScale);
}

Rect Image::PictureRect(const Rect& rect) const {
    if (!(preserveAspect || cover) || !(sprite || renderTarget)) return rect;
    const Vec2 natural = renderTarget ? Vec2(renderTarget->Size()) : sprite->size;
    const Vec2 scale = rect.Size() / natural;
    // A 100 by 50 picture in a 200 by 200 rectangle has scales 2 and 4: fitted it becomes 200 by
    // 100, covering it becomes 400 by 200. `reach` is half of that, measured from the centre.
    const Vec2 reach = natural * (cover ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y)) * 0.5f;
    return {rect.Center() - reach, rect.Center() + reach};
}

void Image::PaintWhole(Painter& painter, const Brush& brush, const Rect& rect) const {
    if (renderTarget)
        painter.Paint(brush, PictureRect(rect), color,
                      TextureRegion{&renderTarget->ColorTexture(), {Vec2(0), Vec2(1)}});
    else if (sprite)
        painter.Paint(brush, PictureRect(rect), color, *sprite, borderScale);
    else if (!preserveAspect)
        painter.Fill(brush, rect, color);
}

void Image::PaintFilled(Painter& painter, const Brush& brush, const Rect& rect) const {
    const auto paintWithin = [&](const auto& narrow) {
        // A copy, for the brush's region is shared with others. It lives only until PaintWhole()
        // returns.
        ClipRegion region = *brush.clip;
        narrow(region);
        Brush narrowed = brush;
        narrowed.clip = &region;
        PaintWhole(painter, narrowed, rect);
    };
    const float amount = Clamp01(fillAmount);
    // An amount of 1 gets here only with `cover`, and then one cut to the rectangle is enough for
    // any fill.
    if (amount == 1 || (fill != ImageFill::Clockwise && fill != ImageFill::CounterClockwise)) {
        const Rect part = FilledPart(rect, fill, amount);
        return paintWithin([&](ClipRegion& region) { region.KeepInside(part, Vec2(0), brush.toScreen); });
    }
    // Only convex regions clip, so the sweep is painted as two halves.
    const float start = fill == ImageFill::Clockwise ? 0 : 1 - amount;
    // Counterclockwise at 0.25 starts at 0.75 and ends at the top, in wedges from 0.75 to 0.875
    // and on to 1. Halving keeps each within the half turn that KeepWedge() allows.
    for (const float from : {start, start + amount / 2})
        paintWithin([&](ClipRegion& region) { KeepWedge(region, rect, from, from + amount / 2, brush.toScreen); });
}

}  // namespace engine

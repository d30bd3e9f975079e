/*
 * Lays out words for a box, keeps the result, and paints and measures from it. Painting, measuring
 * and caret queries all go through LayOut(), which settles a pending key first and lays out again
 * only when the kept layout no longer matches. The real box and the box with one open side have a
 * cache each, so that measuring and drawing do not keep replacing each other's layout.
 */
#include "engine/widgets/text.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/layout/edges.h"
#include "engine/widgets/paint/painter.h"
#include "engine/widgets/widgets.h"

namespace engine {
namespace {

constexpr Color DEFAULT_INK = Color::FromRgb(0xC8B69D);
constexpr float SHADOW_ALPHA = 0.7f;
constexpr float UNBOUNDED = 1e5f;
const Rect CARET{{-0.035f, -0.17f}, {0.035f, 0.93f}};                 ///< About the pen, in ems: a line's height.
constexpr float UNDERLINE_TOP = -0.125f, UNDERLINE_BOTTOM = -0.165f;  ///< From the baseline, in ems.

/// Where a caret before `letter` stands on the baseline. `rect` is the one that `layout` was made for.
Vec2 PenAt(const Rect& rect, const TextLayout& layout, size_t letter) {
    return rect.min + layout.carets[std::min(letter, layout.carets.size() - 1)];
}

Rect CaretIn(const Rect& rect, const TextLayout& layout, size_t letter) {
    const Vec2 pen = PenAt(rect, layout, letter);
    return {pen + CARET.min * layout.fontSize, pen + CARET.max * layout.fontSize};
}

Rect UnderlineIn(const Rect& rect, const TextLayout& layout, std::pair<size_t, size_t> letters) {
    const Vec2 from = PenAt(rect, layout, letters.first), to = PenAt(rect, layout, letters.second);
    return {{from.x, from.y + UNDERLINE_BOTTOM * layout.fontSize}, {to.x, from.y + UNDERLINE_TOP * layout.fontSize}};
}

}  // namespace

Text::Text() {
    color = DEFAULT_INK;
    blocksTouches = false;
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    Spot align;
    FIELDS(fields, text, key, align, fit, bottomColor, outline, outlineColor, shadow);
    FIELDS(fields, style.font, style.lineSpacing, style.wrap, style.rich);
    fields.Read("fontSize", style.size);
    fields.Read("minFontSize", style.minSize);
    style.alignment = align.share;
}

const std::string& Text::GetText() {
    if (!key.empty()) SetText(GetWorld().Get<Widgets>().translate(std::exchange(key, {})));
    return text;
}

void Text::SetText(std::string value) {
    // Dropped even when the words stay the same, so that a pending key cannot later replace words
    // that were set.
    key.clear();
    if (value == text) return;
    text = std::move(value);
    // LayOut() compares the style and the box but not the words, so new words must drop both
    // layouts here.
    boxed.layout.reset();
    unbounded.layout.reset();
}

std::optional<int> Text::FittedAxis() const {
    // The enum's values serve as vector indices, 0 for x and 1 for y, so the order of TextFit
    // matters.
    return fit ? std::optional(static_cast<int>(*fit)) : std::nullopt;
}

float Text::ContentLength(Vec2 size) {
    // Needs `fit` to be set. The open side is made too long to limit the words, and the extent
    // along it is then their length.
    size[*FittedAxis()] = UNBOUNDED;
    return LayOut(unbounded, size).extent[*FittedAxis()];
}

const TextLayout& Text::GetLayout() {
    return LayOut(boxed, GetRect().Size());
}

const TextLayout& Text::LayOut(Cache& cache, Vec2 box) {
    // Must come before the test of the cache, as settling a key ends in SetText(), which may drop
    // the layouts. The returned reference lasts only until this cache is filled again or the words
    // change.
    const std::string& words = GetText();
    Widgets& widgets = GetWorld().Get<Widgets>();
    style.writing = widgets.writing;
    if (!cache.layout || cache.style != style || cache.box != box)
        cache = {style, box, LayOutText(widgets.fonts, words, style, box)};
    return *cache.layout;
}

void Text::Paint(Painter& painter, const Brush& brush, const Rect& rect) {
    if (color.a <= 0) return;
    const TextLayout& layout = LayOut(boxed, rect.Size());
    // The outline shrinks with the words: 2 at a style size of 40, fitted down to 30, becomes 1.5.
    const float stroke = outline * layout.fontSize / style.size;
    const auto write = [&](float drop, const Ink& ink) {
        painter.Write(brush, rect.min - Vec2(0, drop), layout, style.font, ink);
    };

    // Both take on the text's alpha, so they fade along with it: at 0.5 the shadow has 0.7 * 0.5 =
    // 0.35.
    const Color shade = BLACK.WithAlpha(SHADOW_ALPHA * color.a), rim = outlineColor * WHITE.WithAlpha(color.a);
    // Painted back to front: each later pass covers the one before, so the glyphs must come after
    // their shadow and outline.
    if (shadow != 0) write(shadow, {shade, shade, stroke});
    if (stroke > 0) write(0, {rim, rim, stroke});
    write(0, {color, bottomColor.value_or(color).WithAlpha(color.a), 0, true});
    if (underline && underline->first < underline->second)
        painter.Fill(brush, UnderlineIn(rect, layout, *underline), color);
    if (caret) painter.Fill(brush, CaretIn(rect, layout, *caret), color);
}

std::optional<Rect> Text::PaintedArea(const Rect& rect) {
    const TextLayout& layout = LayOut(boxed, rect.Size());
    if (layout.glyphs.empty()) return std::nullopt;
    // The alignment shares out the free space: 120 units of words in a box of 200, aligned at 0.5,
    // start 40 in.
    const Vec2 corner = rect.min + (rect.Size() - layout.extent) * style.alignment;
    const Vec2 stroke(outline * layout.fontSize / style.size);
    return Rect{corner - stroke, corner + layout.extent + stroke};
}

Rect Text::CaretRect(size_t letter) {
    const Rect rect = GetRect().LocalRect();
    return CaretIn(rect, LayOut(boxed, rect.Size()), letter);
}

size_t Text::NearestCaret(Vec2 point) {
    const Rect rect = GetRect().LocalRect();
    const TextLayout& layout = LayOut(boxed, rect.Size());
    // Carets lie on the baseline, but the middle of the bar is (0.93 - 0.17) / 2 = 0.38 ems above
    // it. Lowering the point by that much makes one at mid-height of a line measure nearest to
    // that line.
    const Vec2 pen = point - rect.min - Vec2(0, CARET.Center().y * layout.fontSize);
    const auto distance = [pen](Vec2 place) { return glm::distance(place, pen); };
    return static_cast<size_t>(std::ranges::min_element(layout.carets, {}, distance) - layout.carets.begin());
}

}  // namespace engine

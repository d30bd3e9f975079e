#pragma once

#include <string>

#include "engine/widgets/graphic.h"
#include "engine/widgets/text/text_layout.h"

namespace engine {

/// The side of a text's rectangle that takes the length of the words, which then never shrink.
enum class TextFit { Width, Height };

/// Words that wrap and shrink to fit their rectangle. They are laid out when first drawn or asked about after a
/// change, so setting them every frame costs a comparison.
class Text final : public Graphic {
public:
    Text();

    void Describe(Fields& fields) override;
    void OnStart() override { GetText(); }
    std::optional<int> FittedAxis() const override;
    float ContentLength(Vec2 size) override;
    void Paint(Painter& painter, const Brush& brush, const Rect& rect) override;
    /// Around the words and their outline, which may fill little of their box.
    std::optional<Rect> PaintedArea(const Rect& rect) override;

    /// UTF-8. A text with a key reads as that key's translation until it is set.
    const std::string& GetText();
    void SetText(std::string value);

    /// Even at its least size it does not fit its rectangle.
    bool Overflows() { return GetLayout().overflows; }
    const TextLayout& GetLayout();

    TextStyle style;
    std::optional<TextFit> fit;
    /// Makes `color` that of the glyphs' tops, fading to this at the baseline.
    std::optional<Color> bottomColor;
    float outline = 0;
    Color outlineColor = Color::FromRgb(0x140C06);
    /// How far below the glyphs their shadow falls.
    float shadow = 0;
    /// Draws a bar before this letter, or after the last for the count of letters. Colour tags are not letters.
    std::optional<size_t> caret;
    /// Underlines the letters from the first up to the second, which stand on one line.
    std::optional<std::pair<size_t, size_t>> underline;

    /// Where that bar stands before `letter` (clamped to the end), in the widget's own space.
    Rect CaretRect(size_t letter);
    /// The place between letters nearest to `point`, in the widget's own space.
    size_t NearestCaret(Vec2 point);

private:
    /// A layout and what it was made from.
    struct Cache {
        TextStyle style;
        Vec2 box{0};
        std::optional<TextLayout> layout;
    };

    const TextLayout& LayOut(Cache& cache, Vec2 box);

    std::string text;
    std::string key;
    Cache boxed, unbounded;
};

}  // namespace engine

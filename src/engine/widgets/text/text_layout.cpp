/*
 * Lays out a text in a box. The paragraph is measured once, in ems, and broken again for each font
 * size tried, until a trial fits without splitting a word or the least size is reached. That
 * trial's lines then give the glyphs and carets, with y counted upwards from the box's bottom
 * edge.
 */
#include "engine/widgets/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/widgets/text/paragraph.h"

namespace engine {
namespace {

constexpr float LINE_HEIGHT = 1.1f;  ///< Of a single line, in ems.
constexpr float ASCENT = 0.93f;  ///< From a line's top to its baseline, in ems; centres capitals and ideographs alike.
constexpr float DEFAULT_LEAST_SHARE = 0.6f;
constexpr float SHRINK_STEP = 0.95f;
constexpr float TOLERANCE = 0.5f;

/// The paragraph broken into lines at one font size.
struct Trial {
    // Breaking gets half of the tolerance that Fits() allows, which leaves rounding some room.
    // `extent` reads `size` and `lines`, so it must stay declared after them. Three lines at size
    // 20 and spacing 1.3 are (1.1 + 2.6) * 20 = 74 high.
    Trial(const Paragraph& paragraph, const TextStyle& style, float fontSize, float width)
        : size(fontSize),
          lines(paragraph.Break(style.wrap ? (width + TOLERANCE / 2) / size : std::numeric_limits<float>::max())),
          extent(std::ranges::max(lines, {}, &Paragraph::Line::width).width * size,
                 (LINE_HEIGHT + static_cast<float>(lines.size() - 1) * style.lineSpacing) * size) {}

    bool Fits(glm::vec2 box) const { return extent.x <= box.x + TOLERANCE && extent.y <= box.y + TOLERANCE; }
    bool SplitsWord() const { return std::ranges::any_of(lines, &Paragraph::Line::splitsWord); }

    float size;
    std::vector<Paragraph::Line> lines;
    glm::vec2 extent;
};

Trial ShrinkToFit(const Paragraph& paragraph, const TextStyle& style, glm::vec2 box) {
    const float least = std::max(style.minSize > 0 ? style.minSize : style.size * DEFAULT_LEAST_SHARE, 1.0f);
    Trial trial(paragraph, style, std::max(style.size, 1.0f), box.x);
    // The clamp to `least` lets the loop end: size 36 with no minimum tries 36, 34.2, 32.49 and so
    // on, down to 21.6.
    while (trial.size > least && (!trial.Fits(box) || trial.SplitsWord()))
        trial = Trial(paragraph, style, std::max(trial.size * SHRINK_STEP, least), box.x);
    return trial;
}

}  // namespace

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, glm::vec2 box) {
    const Paragraph paragraph(fonts, style.font, text, style.rich, style.writing);
    const Trial trial = ShrinkToFit(paragraph, style, box);

    TextLayout layout{{}, trial.size, static_cast<int>(trial.lines.size()), trial.extent};
    // One line of size 20 is 22 high; centred in a box of 100 its baseline is 39 + 22 - 18.6 =
    // 42.4.
    float baseline = (box.y - trial.extent.y) * style.alignment.y + trial.extent.y - ASCENT * trial.size;
    for (const Paragraph::Line& line : trial.lines) {
        glm::vec2 pen{(box.x - line.width * trial.size) * style.alignment.x, baseline};
        for (size_t i = line.begin; i < line.end; ++i) {
            const Paragraph::Letter& letter = paragraph.letters[i];
            if (!letter.IsBlank()) layout.glyphs.push_back({letter.code, pen, letter.color});
            // Blanks get a caret too, though no glyph, so carets and glyphs do not share indices.
            layout.carets.push_back(pen);
            pen.x += letter.advance * trial.size;
        }
        // Only the line that reaches the end of the text adds the caret after the last letter.
        if (line.end == paragraph.letters.size()) layout.carets.push_back(pen);
        baseline -= style.lineSpacing * trial.size;
    }
    layout.overflows = !layout.glyphs.empty() && !trial.Fits(box);
    return layout;
}

}  // namespace engine

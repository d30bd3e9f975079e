#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/widgets/text/fonts.h"
#include "engine/widgets/text/line_breaks.h"

namespace engine {

/// Everything but the words and the box that decides where glyphs stand. Lengths are in canvas units.
struct TextStyle {
    FontStyle font = FontStyle::Regular;
    float size = 36;
    float minSize = 0;          ///< The text shrinks down to this to fit its box. 0 means 60 % of `size`.
    float lineSpacing = 1.3f;   ///< From baseline to baseline, in ems.
    glm::vec2 alignment{0.5f};  ///< (0, 0) is bottom left, (1, 1) top right.
    bool wrap = true;
    bool rich = false;  ///< Reads `<color=#RRGGBB>` and `</color>` as tags.
    Writing writing = Writing::English;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t code;
    glm::vec2 pen;  ///< On the baseline, from the box's bottom left corner.
    std::optional<glm::vec3> color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< Blanks are left out.
    float fontSize = 0;               ///< After shrinking.
    int lineCount = 0;
    glm::vec2 extent{0};
    /// Where a caret stands before each letter, and last after them all: on the baseline, from the box's bottom left
    /// corner. Colour tags are not letters.
    std::vector<glm::vec2> carets;
    bool overflows = false;
};

/// Breaks UTF-8 `text` into lines for `box`, at the largest size that fits. A word is split only at the least size,
/// and text kept together only where it does not fit on a line.
TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, glm::vec2 box);

}  // namespace engine

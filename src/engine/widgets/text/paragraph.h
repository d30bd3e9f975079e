#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/widgets/text/fonts.h"
#include "engine/widgets/text/line_breaks.h"

namespace engine {

/// A text measured once, in ems, and ready to be broken into lines of any width.
class Paragraph {
public:
    /// Whether a line may end after a letter.
    enum class BreakAfter {
        Never,
        /// Inside text kept together, where it does not fit on one line.
        InsideKept,
        Allowed,
    };
    struct Letter {
        char32_t code;
        std::optional<glm::vec3> color;
        float advance = 0;
        BreakAfter breakAfter = BreakAfter::Never;

        bool IsBlank() const { return code <= U' ' || code == U'\u3000'; }
    };
    struct Line {
        size_t begin, end;
        float width;  ///< Without trailing blanks.
        bool splitsWord = false;
    };

    Paragraph(Fonts& fonts, FontStyle font, std::string_view text, bool rich, Writing writing);

    /// Always at least one line. Where the width allows, the last line of a paragraph is not one letter and its stop.
    std::vector<Line> Break(float width) const;

    std::vector<Letter> letters;

private:
    /// `kept` numbers, for each letter, the text kept together that holds it, from 1; 0 for none.
    void MarkBreaks(Writing writing, const std::vector<int>& kept);
    Line TakeLine(size_t begin, float width) const;
    Line Measure(size_t begin, size_t end) const;
    bool EndsParagraph(const Line& line) const;
    bool IsWidow(const Line& line) const;
    void AvoidWidow(Line& above, Line& last, float width) const;
};

}  // namespace engine

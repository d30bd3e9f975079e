#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/widgets/text/fonts.h"

namespace engine {

/// A text measured once, in ems, and ready to be broken into lines of any width.
class Paragraph {
public:
    struct Letter {
        char32_t code;
        std::optional<glm::vec3> color;
        float advance = 0;
        bool mayBreakAfter = false;

        bool IsBlank() const { return code <= U' ' || code == U'\u3000'; }
    };
    struct Line {
        size_t begin, end;
        float width;  ///< Without trailing blanks.
        bool splitsWord = false;
    };

    Paragraph(Fonts& fonts, FontStyle font, std::string_view text, bool rich);

    /// Always at least one line.
    std::vector<Line> Break(float width) const;

    std::vector<Letter> letters;

private:
    void MarkBreaks();
    Line TakeLine(size_t begin, float width) const;
};

}  // namespace engine

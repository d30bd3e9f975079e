/*
 * Reads side distances and places in a rectangle from text, resting on the shared number and word
 * parsers.
 */
#include "engine/widgets/layout/edges.h"

#include "engine/resources/parse.h"

namespace engine {

bool Parse(std::string_view text, Edges& edges) {
    std::vector<float> numbers;
    // The count must divide 4, so one, two or four numbers pass. The index then wraps: "8 4" gives
    // left 8, top 4, right 8, bottom 4.
    if (!Parse(text, numbers) || numbers.empty() || 4 % numbers.size() != 0) return false;
    const auto at = [&numbers](size_t index) { return numbers[index % numbers.size()]; };
    edges = {at(0), at(1), at(2), at(3)};
    return true;
}

bool Parse(std::string_view text, Spot& spot) {
    // An axis that no word names stays at one half, so "top" gives (0.5, 1).
    spot = {};
    for (const std::string_view word : Words(text)) {
        if (word == "left" || word == "right")
            spot.share.x = word == "right" ? 1 : 0;
        else if (word == "bottom" || word == "top")
            spot.share.y = word == "top" ? 1 : 0;
        else if (word != "center")
            return Parse(text, spot.share);
    }
    return true;
}

}  // namespace engine

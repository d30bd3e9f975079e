#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// A distance from each side of a rectangle. Written as "all", "sides topAndBottom" or "left top right bottom".
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Rect Inset(const Rect& rect) const { return {rect.min + Low(), rect.max - High()}; }
};

/// A place in a rectangle, from (0, 0), bottom left, to (1, 1). Written as "center", "top", "bottom left" and so on.
struct Spot {
    Vec2 share{0.5f};
};

bool Parse(std::string_view text, Edges& edges);
bool Parse(std::string_view text, Spot& spot);

}  // namespace engine

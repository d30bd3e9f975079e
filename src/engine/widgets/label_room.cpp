#include "engine/widgets/label_room.h"

#include <algorithm>
#include <limits>

namespace engine {

void LabelRoom::Reset(const Rect& area) {
    safeArea = area;
    taken.clear();
}

void LabelRoom::SetAside(const Rect& rect) {
    if (!rect.IsEmpty()) taken.push_back(rect);
}

Vec2 LabelRoom::Shift(const Rect& label, std::optional<Vec2> anchor) {
    const Vec2 size = label.Size();
    // Where the label's lower left corner may go. Too narrow a room centres it.
    const Rect reach = anchor ? Rect{glm::min(safeArea.min, *anchor), glm::max(safeArea.max, *anchor)} : safeArea;
    Vec2 low = reach.min, high = reach.max - size;
    const Vec2 middle = (low + high) * 0.5f;
    low = glm::min(low, middle);
    high = glm::max(high, middle);

    const Vec2 inside = glm::clamp(label.min, low, high);
    if (IsFree(inside, size)) return inside - label.min;

    // The nearest free spot has its sides on the room's or on those of what is set aside, or where the label is.
    Candidates(columns, 0, label.min.x, low.x, high.x, size.x);
    Candidates(rows, 1, label.min.y, low.y, high.y, size.y);
    float nearest = std::numeric_limits<float>::infinity();
    Vec2 found = inside;
    for (const float x : columns) {
        const float across = (x - label.min.x) * (x - label.min.x);
        if (across >= nearest) break;
        for (const float y : rows) {
            const float distance = across + (y - label.min.y) * (y - label.min.y);
            if (distance >= nearest) break;
            if (IsFree({x, y}, size)) {
                nearest = distance;
                found = {x, y};
                break;
            }
        }
    }
    return found - label.min;
}

bool LabelRoom::IsFree(Vec2 corner, Vec2 size) const {
    // Touching is free: a corner exactly at an edge below comes from the same sum.
    return std::ranges::none_of(taken, [&](const Rect& rect) {
        return corner.x > rect.min.x - size.x && corner.x < rect.max.x && corner.y > rect.min.y - size.y &&
               corner.y < rect.max.y;
    });
}

void LabelRoom::Candidates(std::vector<float>& places, int axis, float natural, float low, float high,
                           float size) const {
    places.clear();
    const auto consider = [&](float place) {
        if (place >= low && place <= high) places.push_back(place);
    };
    consider(std::clamp(natural, low, high));
    consider(low);
    consider(high);
    for (const Rect& rect : taken) {
        consider(rect.min[axis] - size);
        consider(rect.max[axis]);
    }
    std::ranges::sort(places, {}, [natural](float place) { return std::pair(std::abs(place - natural), place); });
}

}  // namespace engine

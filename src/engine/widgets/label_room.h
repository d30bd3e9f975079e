#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The part of a view where labels that float over the world may stand: inside the safe area, and off the screen's
/// own widgets that are set aside in it. Any one space will do, y up.
class LabelRoom {
public:
    /// Sets nothing aside.
    void Reset(const Rect& safeArea);
    void SetAside(const Rect& taken);

    /// How far a label that would lie on `label` moves: not at all when it fits, else the least distance that brings
    /// it inside and off all that is set aside. The answer hangs on nothing else, so a label at an edge keeps still.
    /// `anchor` is the point it floats at, if it is to leave with it: once that has left the safe area, the label may
    /// follow it out as far as that point, rather than cling to the edge. Without one it stays inside.
    Vec2 Shift(const Rect& label, std::optional<Vec2> anchor);

private:
    /// Whether a label of `size` with its lower left corner there overlaps nothing set aside.
    bool IsFree(Vec2 corner, Vec2 size) const;
    /// The places along one axis where a free spot nearest to `natural` may lie, nearest first.
    void Candidates(std::vector<float>& places, int axis, float natural, float low, float high, float size) const;

    Rect safeArea;
    std::vector<Rect> taken;
    std::vector<float> columns, rows;  ///< Kept from call to call, so that a drawn frame allocates nothing.
};

}  // namespace engine

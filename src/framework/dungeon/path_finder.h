#pragma once

#include <cmath>
#include <vector>

#include "engine/scene/layers.h"
#include "framework/dungeon/dungeon_floor.h"

namespace framework {

/// Finds ways over a floor or stage for a body of some radius, round whatever is solid at the moment: props, chests,
/// a closed gate. Positions are in the world. A way across a whole floor takes a few milliseconds, so keep it.
class PathFinder {
public:
    PathFinder(const DungeonFloor& floor, float radius);

    bool IsWalkable(Vec3 position) const;
    /// Nothing solid lies on the straight way.
    bool IsClearBetween(Vec3 from, Vec3 to) const;

    /// The corners of a short way, without `from`, ending within `reach` of `to`. Empty when there is none, or
    /// only a longer one than `longest`.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to, float reach = 1.5f, float longest = INFINITY) const;

private:
    std::vector<Vec3> Search(Vec3 from, Vec3 to, float reach, float longest) const;
    std::vector<Vec3> Straighten(Vec3 from, const std::vector<Vec3>& nodes) const;

    const DungeonFloor& floor;
    float radius;
    LayerMask obstacles;
};

}  // namespace framework

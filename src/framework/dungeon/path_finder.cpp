/*
 * Finds ways with A* over a grid finer than the floor's cells, and asks the physics afresh in
 * every search, so that moved obstacles count. FindPath tries the straight line first; failing
 * that, Search returns a chain of neighbouring nodes and Straighten thins it to the corners.
 */
#include "framework/dungeon/path_finder.h"

#include <queue>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace framework {
namespace {

/// The outer nodes then lie half a unit from a wall, which is where a walker passes between it and a prop.
constexpr int NODES_PER_CELL = 3;
constexpr GridPoint STEPS[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

struct Visit {
    float estimate;  ///< Of the whole way through this node.
    float walked;
    GridPoint node;
    GridPoint from;

    // Turned round, because priority_queue puts its greatest element on top and the search wants
    // the least estimate.
    bool operator<(const Visit& other) const { return estimate > other.estimate; }
};

/// A grid finer than the floor's cells, lying along them.
class NodeGrid {
public:
    explicit NodeGrid(const DungeonFloor& floor)
        : transform(floor.GetTransform()), spacing(floor.Model().cellSize / NODES_PER_CELL) {
        const GridRect cells = floor.Model().cells.Bounds();
        // The upper edge stays exclusive: cells 0 to 2 become nodes 0 to 6, of which 5 is the
        // last.
        bounds = {cells.min * NODES_PER_CELL, cells.max * NODES_PER_CELL};
    }

    GridPoint NodeAt(Vec3 position) const {
        const glm::ivec3 node(glm::floor(transform.ToLocal(position) / spacing));
        return {node.x, node.z};
    }

    Vec3 PositionOf(GridPoint node) const {
        return transform.ToWorld((Vec3(node.x, 0, node.z) + Vec3(0.5f, 0, 0.5f)) * spacing);
    }

    GridRect bounds;

private:
    const Transform& transform;
    float spacing;
};

}  // namespace

PathFinder::PathFinder(const DungeonFloor& floor, float radius)
    : floor(floor), radius(radius), obstacles(floor.GetWorld().layers.Mask(DungeonFloor::OBSTACLE_LAYER)) {}

bool PathFinder::IsWalkable(Vec3 position) const {
    // The floor test comes first and spares the physics query off the plan. The sphere is raised
    // by its radius, so that it rests on the ground instead of being half sunk in it.
    return floor.Contains(position) &&
           !floor.GetWorld().Get<Physics>().Overlaps(Volume::Sphere(position + UP * radius, radius), obstacles);
}

bool PathFinder::IsClearBetween(Vec3 from, Vec3 to) const {
    const Vec3 way = Flat(to - from);
    return !floor.GetWorld().Get<Physics>().SphereCast(from + UP * radius, radius, way, glm::length(way), obstacles);
}

std::vector<Vec3> PathFinder::FindPath(Vec3 from, Vec3 to, float reach, float longest) const {
    // Besides giving up early, this ensures that the start node lies within the grid, where Search
    // can record it.
    if (!floor.Contains(from)) return {};
    if (IsClearBetween(from, to)) return {to};
    return Straighten(from, Search(from, to, reach, longest));
}

// A*, asking the physics about each node when it is first reached.
std::vector<Vec3> PathFinder::Search(Vec3 from, Vec3 to, float reach, float longest) const {
    const NodeGrid grid(floor);
    const GridPoint start = grid.NodeAt(from);
    GridMap<std::optional<GridPoint>> cameFrom(grid.bounds, std::nullopt);
    std::priority_queue<Visit> open;
    open.push({0, 0, start, start});
    // The top has the least estimate, so once it exceeds `longest`, the rest do too.
    while (!open.empty() && open.top().estimate <= longest) {
        const Visit visit = open.top();
        open.pop();
        // A node can be queued once by each of several neighbours. The first visit to come out is
        // the shortest way to it, and later ones are dropped here.
        if (cameFrom.At(visit.node)) continue;
        // Recorded before the physics is asked, so a blocked node within the grid is not tested
        // again. The start is its own predecessor, which marks it as visited.
        cameFrom.Set(visit.node, visit.from);
        const Vec3 position = grid.PositionOf(visit.node);
        // The start is exempt, so that a body already pressed against something can still leave.
        if (visit.node != start && !IsWalkable(position)) continue;

        if (glm::length(Flat(to - position)) <= reach) {
            std::vector<Vec3> nodes{position};
            // Each predecessor was recorded before its neighbours were queued, so the dereference
            // always finds a value. The start itself is left out.
            for (GridPoint node = visit.from; node != start; node = *cameFrom.At(node))
                nodes.push_back(grid.PositionOf(node));
            return {nodes.rbegin(), nodes.rend()};
        }
        for (const GridPoint step : STEPS) {
            if (cameFrom.At(visit.node + step)) continue;
            const Vec3 next = grid.PositionOf(visit.node + step);
            const float walked = visit.walked + glm::distance(position, next);
            open.push({walked + glm::distance(next, to), walked, visit.node + step, visit.node});
        }
    }
    return {};
}

std::vector<Vec3> PathFinder::Straighten(Vec3 from, const std::vector<Vec3>& nodes) const {
    std::vector<Vec3> corners;
    // Keeps a node when the one after it cannot be reached straight from the last corner. If
    // `from` sees nodes 0 and 1 but not 2, node 1 is kept; if node 1 then sees node 3, the last,
    // the result is 1 and 3. The last node is always kept, and no nodes give no corners.
    for (size_t index = 0; index < nodes.size(); ++index)
        if (index + 1 == nodes.size() || !IsClearBetween(from, nodes[index + 1]))
            from = corners.emplace_back(nodes[index]);
    return corners;
}

}  // namespace framework

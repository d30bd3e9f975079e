/*
 * Converts between the floor's space and its grid, and measures walks over the plan. StepsFrom
 * floods outwards from a cell, and FindFurthestRooms compares its results between the middles of
 * the rooms.
 */
#include "framework/dungeon/grid_model.h"

#include <cmath>

namespace framework {

GridPoint GridModel::WorldToGrid(Vec3 position) const {
    // Rounds down rather than towards zero: with 3-unit cells, x = -0.5 belongs to cell -1, where
    // a plain cast would give 0.
    return {static_cast<int>(std::floor(position.x / cellSize)), static_cast<int>(std::floor(position.z / cellSize))};
}

Vec3 GridModel::CellCenter(GridPoint cell) const {
    return GridToWorld(Vec2(cell.x, cell.z) + 0.5f);
}

Vec3 GridModel::RoomCenter(const GridRect& room) const {
    return GridToWorld(Vec2(room.min.x + room.max.x, room.min.z + room.max.z) * 0.5f);
}

GridMap<int> GridModel::StepsFrom(GridPoint start) const {
    GridMap<int> steps(cells.Bounds(), UNREACHABLE);
    std::vector<GridPoint> queue{start};
    steps.Set(start, 0);
    // The queue grows while it is walked, hence the index and the copied cell. Cells come out
    // nearest first, so the first count a cell gets is its least.
    for (size_t next = 0; next < queue.size(); ++next) {
        const GridPoint cell = queue[next];
        for (const GridPoint direction : GRID_DIRECTIONS) {
            const GridPoint neighbour = cell + direction;
            if (!IsFloor(neighbour) || steps.At(neighbour) != UNREACHABLE) continue;
            steps.Set(neighbour, steps.At(cell) + 1);
            queue.push_back(neighbour);
        }
    }
    return steps;
}

std::optional<std::array<GridRect, 2>> GridModel::FindFurthestRooms() const {
    std::optional<std::array<GridRect, 2>> furthest;
    int longest = 0;
    for (size_t from = 0; from < rooms.size(); ++from) {
        const GridMap<int> steps = StepsFrom(rooms[from].MiddleCell());
        for (size_t to = from + 1; to < rooms.size(); ++to) {
            const int walk = steps.At(rooms[to].MiddleCell());
            // UNREACHABLE is -1 and so never beats `longest`; of equal walks the first pair stays.
            if (walk <= longest) continue;
            longest = walk;
            furthest = {rooms[from], rooms[to]};
        }
    }
    return furthest;
}

}  // namespace framework

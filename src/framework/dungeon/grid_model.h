#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/prelude.h"

namespace framework {

/// A place on the grid. x runs east and z north, in the floor's own space.
struct GridPoint {
    int x = 0;
    int z = 0;

    bool operator==(const GridPoint&) const = default;
    GridPoint operator+(GridPoint other) const { return {x + other.x, z + other.z}; }
    GridPoint operator-(GridPoint other) const { return {x - other.x, z - other.z}; }
    GridPoint operator*(int factor) const { return {x * factor, z * factor}; }
};

inline constexpr GridPoint NORTH{0, 1}, EAST{1, 0}, SOUTH{0, -1}, WEST{-1, 0};

/// Clockwise from north: the index times 90 is the heading in degrees.
inline constexpr std::array<GridPoint, 4> GRID_DIRECTIONS{NORTH, EAST, SOUTH, WEST};

/// The cells from `min` up to, but not including, `max`.
struct GridRect {
    GridPoint min;
    GridPoint max;

    GridPoint Size() const { return max - min; }
    GridRect Grown(int cells) const { return {min - GridPoint{cells, cells}, max + GridPoint{cells, cells}}; }
    bool Contains(GridPoint p) const { return p.x >= min.x && p.x < max.x && p.z >= min.z && p.z < max.z; }
    bool Overlaps(const GridRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.z < other.max.z && other.min.z < max.z;
    }

    /// The middle cell, or the north-east one of those that share the middle.
    GridPoint MiddleCell() const { return min + GridPoint{Size().x / 2, Size().z / 2}; }

    /// Calls `visit` with each cell, row by row from the south.
    void ForEach(auto&& visit) const {
        for (int z = min.z; z < max.z; ++z)
            for (int x = min.x; x < max.x; ++x) visit(GridPoint{x, z});
    }
};

/// One value for each cell of a rectangle. Cells outside it read as the background value.
template <class T>
class GridMap {
public:
    GridMap() = default;
    GridMap(GridRect bounds, T background)
        : bounds(bounds), background(background), values(bounds.Size().x * bounds.Size().z, background) {}

    const GridRect& Bounds() const { return bounds; }
    T At(GridPoint cell) const { return bounds.Contains(cell) ? values[Index(cell)] : background; }

    /// Does nothing outside the bounds.
    void Set(GridPoint cell, T value) {
        if (bounds.Contains(cell)) values[Index(cell)] = value;
    }

private:
    size_t Index(GridPoint cell) const { return (cell.z - bounds.min.z) * bounds.Size().x + cell.x - bounds.min.x; }

    GridRect bounds;
    T background{};
    std::vector<T> values;
};

enum class CellKind : uint8_t { Void, Room, Corridor };

/// A lettered cell of a hand-drawn map.
struct GridMark {
    char letter;
    GridPoint cell;
};

/// The plan of a floor: which cells can be walked on, and the rooms they form.
struct GridModel {
    static constexpr int UNREACHABLE = -1;

    float cellSize = 3.0f;
    GridMap<CellKind> cells;
    std::vector<GridRect> rooms;
    int loopCount = 0;  ///< Corridors beyond those needed to join every room.
    std::vector<GridMark> marks;

    bool IsFloor(GridPoint cell) const { return cells.At(cell) != CellKind::Void; }

    /// From grid units (cell corners are whole numbers) to the floor's own space.
    Vec3 GridToWorld(Vec2 grid) const { return {grid.x * cellSize, 0.0f, grid.y * cellSize}; }
    GridPoint WorldToGrid(Vec3 position) const;
    Vec3 CellCenter(GridPoint cell) const;
    Vec3 RoomCenter(const GridRect& room) const;

    /// How many steps each cell lies from `start`.
    GridMap<int> StepsFrom(GridPoint start) const;

    /// The two rooms with the longest walk between them; none with fewer than two joined rooms.
    std::optional<std::array<GridRect, 2>> FindFurthestRooms() const;
};

}  // namespace framework

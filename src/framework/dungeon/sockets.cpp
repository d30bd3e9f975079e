/*
 * Walks a plan and lists the places where scenery can go. Each cell of the grown bounds yields
 * either its floor, edge and prop sockets or perhaps an outside socket, and then any posts at its
 * south-west corner; room centers and marks follow. PlacePieces keys its draws by a socket's
 * index, so the order in which sockets are added is part of the result for a seed. A finder serves
 * one search, because Find moves its list out.
 */
#include "framework/dungeon/sockets.h"

#include <algorithm>

namespace framework {
namespace {

constexpr GridPoint AWAY_FROM_CAMERA{-1, 1};
/// How far, in cells, scenery reaches out from the floor.
constexpr int OUTSIDE_REACH = 3;
/// How far props stand from the foot of their wall, in world units.
constexpr float SIDE_INSET = 0.6f;
constexpr float NOOK_INSET = 0.95f;
constexpr int MIN_CENTERPIECE_ROOM_SIZE = 4;

Vec3 ToVector(GridPoint direction) {
    return {direction.x, 0.0f, direction.z};
}

class SocketFinder {
public:
    explicit SocketFinder(const GridModel& model) : model(model) {}

    std::vector<Socket> Find() {
        // Growing the bounds also brings in the cells whose south-west corner is an outer corner
        // on the plan's north or east side.
        model.cells.Bounds().Grown(OUTSIDE_REACH).ForEach([&](GridPoint cell) {
            model.IsFloor(cell) ? AddFloorCell(cell) : AddVoidCell(cell);
            AddCorner(cell);
        });
        for (const GridRect& room : model.rooms)
            if (std::min(room.Size().x, room.Size().z) >= MIN_CENTERPIECE_ROOM_SIZE)
                sockets.push_back({SocketKind::RoomCenter, room.MiddleCell(), model.RoomCenter(room), 180.0f});
        for (const GridMark& mark : model.marks)
            sockets.push_back({SocketKind::Mark, mark.cell, model.CellCenter(mark.cell), 180.0f, mark.letter});
        return std::move(sockets);
    }

private:
    bool IsRoom(GridPoint cell) const { return model.cells.At(cell) == CellKind::Room; }

    bool IsMarked(GridPoint cell) const {
        return std::ranges::any_of(model.marks, [&](const GridMark& mark) { return mark.cell == cell; });
    }

    void AddFloorCell(GridPoint cell) {
        sockets.push_back(
            {IsRoom(cell) ? SocketKind::Floor : SocketKind::CorridorFloor, cell, model.CellCenter(cell), 0});
        for (int side = 0; side < 4; ++side) AddEdge(cell, side);
        if (IsRoom(cell) && !IsMarked(cell)) AddPropPlaces(cell);
    }

    /// A socket `inset` inside one edge of a cell, facing into the cell.
    void AddOnEdge(SocketKind kind, GridPoint cell, int side, float inset = 0.0f) {
        // With a cell size of 4, side 0 and an inset of 0.6, the socket lies 1.4 north of the
        // center and heads 180, back south.
        const Vec3 offset = ToVector(GRID_DIRECTIONS[side]) * (model.cellSize * 0.5f - inset);
        sockets.push_back({kind, cell, model.CellCenter(cell) + offset, static_cast<float>((side + 2) % 4) * 90.0f});
    }

    void AddEdge(GridPoint cell, int side) {
        const GridPoint beyond = cell + GRID_DIRECTIONS[side];
        if (!model.IsFloor(beyond)) {
            AddOnEdge(IsTallWall(cell, side) ? SocketKind::TallWall : SocketKind::LowWall, cell, side);
            AddOnEdge(SocketKind::Cliff, cell, side);
        } else if (IsRoom(cell) && !IsRoom(beyond)) {
            // Added from the room's side only, so a doorway gets one socket and not two.
            AddOnEdge(SocketKind::Threshold, cell, side);
        }
    }

    bool IsTallWall(GridPoint cell, int side) const {
        const GridPoint direction = GRID_DIRECTIONS[side];
        // A north or west wall would hide floor to its north-west from the camera, so it stays low
        // there. Callers check first that the edge is a wall.
        return (direction == NORTH || direction == WEST) && !model.IsFloor(cell + AWAY_FROM_CAMERA);
    }

    /// A room's corner cell offers one nook; other cells along a wall offer their side, unless a way opens beside them.
    void AddPropPlaces(GridPoint cell) {
        const auto isWall = [&](int side) { return !model.IsFloor(cell + GRID_DIRECTIONS[side % 4]); };
        for (int side = 0; side < 4; ++side) {
            // Only the first wall of a run, counted clockwise, goes on: with walls north and east,
            // side 0 makes the nook and side 1 is skipped. A cell walled on all four sides gets
            // nothing.
            if (!isWall(side) || isWall(side + 3)) continue;
            if (isWall(side + 1))
                AddNook(cell, side);
            else if (IsRoom(cell + GRID_DIRECTIONS[(side + 1) % 4]) && IsRoom(cell + GRID_DIRECTIONS[(side + 3) % 4]))
                AddOnEdge(IsTallWall(cell, side) ? SocketKind::FarSide : SocketKind::NearSide, cell, side, SIDE_INSET);
        }
    }

    void AddNook(GridPoint cell, int side) {
        const Vec3 outward = ToVector(GRID_DIRECTIONS[side] + GRID_DIRECTIONS[(side + 1) % 4]);
        const Vec3 position = model.CellCenter(cell) + outward * (model.cellSize * 0.5f - NOOK_INSET);
        // Side 0 is the north-east corner and heads 225, south-west. Side 3 gives 495, so readers
        // must allow for headings above 360.
        sockets.push_back({SocketKind::Nook, cell, position, static_cast<float>(side) * 90.0f + 225.0f});
    }

    /// The south-west corner of `cell` gets a post where the wall turns or changes height.
    void AddCorner(GridPoint cell) {
        const GridPoint around[] = {{0, 0}, {0, -1}, {-1, -1}, {-1, 0}};
        int floors = 0;
        Vec3 toFloor(0.0f);
        for (const GridPoint offset : around) {
            if (!model.IsFloor(cell + offset)) continue;
            ++floors;
            // Half a cell turns the offset into the direction from the corner to that cell's
            // center, so the sum points toward the floor.
            toFloor += ToVector(offset) + Vec3(0.5f, 0.0f, 0.5f);
        }
        const Vec3 corner = model.GridToWorld({cell.x, cell.z});
        const int tallWalls = TallWallsAt(cell);
        // One or three floor cells mean that the wall turns. With an even count a post is needed
        // only where exactly one tall wall ends, such as where a straight wall drops from tall to
        // low.
        if (floors % 2 == 0 && tallWalls != 1) return;

        // Posts stand in the walls' thickness, off the floor.
        const Vec3 position = corner - glm::sign(toFloor) * 0.3f;
        sockets.push_back({tallWalls > 0 ? SocketKind::TallPost : SocketKind::LowPost, cell, position, 180.0f});
        if (floors == 1) sockets.push_back({SocketKind::CliffCorner, cell, position, 180.0f});
    }

    /// How many tall walls end at the south-west corner of `cell`.
    int TallWallsAt(GridPoint cell) const {
        const auto isTall = [&](GridPoint floor, int side) {
            return model.IsFloor(floor) && !model.IsFloor(floor + GRID_DIRECTIONS[side]) && IsTallWall(floor, side);
        };
        constexpr int NORTH_SIDE = 0, WEST_SIDE = 3;
        // The four edges that leave the corner, to the east, west, north and south. South and east
        // walls are never tall, so those sides need no test.
        return isTall(cell + SOUTH, NORTH_SIDE) + isTall(cell + SOUTH + WEST, NORTH_SIDE) + isTall(cell, WEST_SIDE) +
               isTall(cell + SOUTH, WEST_SIDE);
    }

    void AddVoidCell(GridPoint cell) {
        // Keeps the ring next to the floor free: the nearest floor must be two or three cells
        // away, diagonals included.
        if (!IsMarked(cell) && !HasFloorWithin(cell, 1) && HasFloorWithin(cell, OUTSIDE_REACH))
            sockets.push_back({SocketKind::Outside, cell, model.CellCenter(cell), 180.0f});
    }

    bool HasFloorWithin(GridPoint cell, int reach) const {
        bool found = false;
        GridRect{cell, cell + GridPoint{1, 1}}.Grown(reach).ForEach([&](GridPoint p) { found |= model.IsFloor(p); });
        return found;
    }

    const GridModel& model;
    std::vector<Socket> sockets;
};

}  // namespace

std::vector<Socket> FindSockets(const GridModel& model) {
    return SocketFinder(model).Find();
}

}  // namespace framework

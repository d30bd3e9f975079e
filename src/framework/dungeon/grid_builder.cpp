/*
 * Plans a floor as lists of rectangles first and paints them into cells afterwards. GrowRooms
 * makes a tree of joined rooms, CloseLoops adds corridors to it, Paint fills the grid, and
 * CutCorners trims the painted cells. One seeded stream feeds all the chances, so adding, dropping
 * or reordering a draw changes the plans that existing seeds give.
 */
#include "framework/dungeon/grid_builder.h"

#include <algorithm>

#include "framework/dungeon/seeded_stream.h"

namespace framework {
namespace {

/// Cells of void kept between parts that are not joined: room for two walls and a view of the drop.
constexpr int GAP = 2;
constexpr int GROWTH_ATTEMPTS = 400;
/// New rooms mostly grow off the latest few, which gives a floor a route instead of a blob.
constexpr int RECENT_ROOMS = 3;
constexpr float RECENT_ROOM_CHANCE = 0.7f;
constexpr int MIN_CUT_ROOM_SIZE = 5;

GridRect Transposed(const GridRect& rect) {
    return {{rect.min.z, rect.min.x}, {rect.max.z, rect.max.x}};
}

/// The geometry below is worked out along x; this turns it to run along z, and back.
GridRect Oriented(const GridRect& rect, bool alongZ) {
    return alongZ ? Transposed(rect) : rect;
}

// `from` and `to` index `rooms`, and `from` is always the lower: a grown room gets the highest
// index so far, and CloseLoops passes its pairs in ascending order. AreJoined relies on this and
// compares one way round.
struct Corridor {
    GridRect cells;
    size_t from;
    size_t to;
};

class GridBuilder {
public:
    explicit GridBuilder(const GridConfig& config) : config(config), random(config.seed) {}

    GridModel Build() {
        GrowRooms();
        const int loopCount = CloseLoops();
        GridModel model{config.cellSize, Paint(), rooms, loopCount};
        // This changes cells alone. The rectangles in the model stay whole, so a cut corner still
        // lies within its room's rectangle but is Void.
        for (const GridRect& room : rooms) CutCorners(model, room);
        return model;
    }

private:
    void GrowRooms() {
        const auto wanted = static_cast<size_t>(random.Between(config.minRooms, config.maxRooms));
        rooms.push_back({{0, 0}, DrawRoomSize()});
        // Failed attempts count too, so a cramped floor can end with fewer rooms than wanted.
        for (int attempt = 0; attempt < GROWTH_ATTEMPTS && rooms.size() < wanted; ++attempt) TryGrowFrom(DrawParent());
    }

    GridPoint DrawRoomSize() {
        const int width = random.Between(config.minRoomSize, config.maxRoomSize);
        // Keeps rooms close to square. With sizes from 3 to 6, a width of 6 allows depths from 4
        // to 6, and a width of 3 allows 3 to 5.
        return {width,
                random.Between(std::max(config.minRoomSize, width - 2), std::min(config.maxRoomSize, width + 2))};
    }

    size_t DrawParent() {
        const int last = static_cast<int>(rooms.size()) - 1;
        const int first = random.Chance(RECENT_ROOM_CHANCE) ? std::max(0, last - RECENT_ROOMS + 1) : 0;
        return random.Between(first, last);
    }

    void TryGrowFrom(size_t parent) {
        const bool alongZ = random.Chance(0.5f);
        const GridRect from = Oriented(rooms[parent], alongZ);
        const GridPoint size = DrawRoomSize();
        const int length = random.Between(config.minCorridorLength, config.maxCorridorLength);
        const int x = random.Chance(0.5f) ? from.max.x + length : from.min.x - length - size.x;
        // Makes the two rooms share at least three rows: CorridorBetween gives up one at each end,
        // which leaves one for the corridor. A parent over rows 0 to 4 (exclusive) and a new depth
        // of 5 give a z from -2 to 1; at -2 the shared rows are 0 to 3, and the corridor takes row
        // 1. Room sizes below 3 would turn this range upside down.
        const int z = random.Between(from.min.z - size.z + 3, from.max.z - 3);
        const GridRect room = Oriented({{x, z}, GridPoint{x, z} + size}, alongZ);

        const auto corridor = CorridorBetween(rooms[parent], room, alongZ);
        // No room has the index rooms.size() yet, so the new room is held to the full gap from its
        // parent as well. A corridor shorter than GAP would therefore always be refused. The
        // corridor itself may touch its parent, and the new room is not in the list yet.
        if (!corridor || !IsClear(room, rooms.size(), rooms.size()) || !IsClear(*corridor, parent, parent)) return;
        corridors.push_back({*corridor, parent, rooms.size()});
        rooms.push_back(room);
    }

    /// A straight corridor between two rooms that face each other, clear of the corners of both.
    std::optional<GridRect> CorridorBetween(GridRect a, GridRect b, bool alongZ) {
        a = Oriented(a, alongZ);
        b = Oriented(b, alongZ);
        // The rooms may come in either order: the gap runs from the lower of the two far edges to
        // the higher of the two near ones. Rooms over x 0 to 4 and 7 to 10 give a corridor from 4
        // to 7, and rooms that overlap along x give east <= west.
        const int west = std::min(a.max.x, b.max.x), east = std::max(a.min.x, b.min.x);
        const int south = std::max(a.min.z, b.min.z) + 1, north = std::min(a.max.z, b.max.z) - 1;
        // The length limit holds for grown corridors too, so maxCorridorLength has no effect
        // beyond maxLoopLength.
        if (east <= west || east - west > config.maxLoopLength || north <= south) return std::nullopt;
        // The draw is made just when two rows are free, so the order of these conditions is part
        // of what a seed gives.
        const int width = north - south >= 2 && random.Chance(config.wideCorridorChance) ? 2 : 1;
        const int z = random.Between(south, north - width);
        return Oriented({{west, z}, {east, z + width}}, alongZ);
    }

    /// Whether `area` keeps its distance from every corridor and from all rooms but the two it joins.
    bool IsClear(const GridRect& area, size_t joinedA, size_t joinedB) const {
        const GridRect reach = area.Grown(GAP);
        for (size_t room = 0; room < rooms.size(); ++room)
            if (room != joinedA && room != joinedB && reach.Overlaps(rooms[room])) return false;
        const GridRect corridorReach = area.Grown(1);
        return std::ranges::none_of(corridors, [&](const Corridor& c) { return corridorReach.Overlaps(c.cells); });
    }

    // Growth has already joined the rooms into a tree, so each corridor added here closes one
    // loop.
    int CloseLoops() {
        int loops = 0;
        for (size_t a = 0; a < rooms.size(); ++a)
            for (size_t b = a + 1; b < rooms.size() && loops < config.maxLoops; ++b)
                if (!AreJoined(a, b) && (TryJoin(a, b, false) || TryJoin(a, b, true))) ++loops;
        return loops;
    }

    bool AreJoined(size_t a, size_t b) const {
        return std::ranges::any_of(corridors, [&](const Corridor& c) { return c.from == a && c.to == b; });
    }

    bool TryJoin(size_t a, size_t b, bool alongZ) {
        const auto corridor = CorridorBetween(rooms[a], rooms[b], alongZ);
        if (!corridor || !IsClear(*corridor, a, b)) return false;
        corridors.push_back({*corridor, a, b});
        return true;
    }

    GridMap<CellKind> Paint() const {
        // The rooms' bounds also hold the corridors, which lie between two rooms and within the
        // rows or columns that both share.
        GridRect bounds = rooms.front();
        for (const GridRect& room : rooms) {
            bounds.min = {std::min(bounds.min.x, room.min.x), std::min(bounds.min.z, room.min.z)};
            bounds.max = {std::max(bounds.max.x, room.max.x), std::max(bounds.max.z, room.max.z)};
        }
        GridMap<CellKind> cells(bounds, CellKind::Void);
        for (const GridRect& room : rooms) room.ForEach([&](GridPoint cell) { cells.Set(cell, CellKind::Room); });
        for (const Corridor& corridor : corridors)
            corridor.cells.ForEach([&](GridPoint cell) { cells.Set(cell, CellKind::Corridor); });
        return cells;
    }

    /// Corridors never meet a room at a corner, so taking corners away cannot cut one off.
    void CutCorners(GridModel& model, const GridRect& room) {
        if (std::min(room.Size().x, room.Size().z) < MIN_CUT_ROOM_SIZE) return;
        const bool all = random.Chance(config.cutCornerChance);
        // With the default chance of 0.45, all four corners go in 45% of the rooms that are large
        // enough; in the others each corner goes with a chance of 0.225. When `all` is set, no
        // further draws are made.
        for (const int z : {room.min.z, room.max.z - 1})
            for (const int x : {room.min.x, room.max.x - 1})
                if (all || random.Chance(config.cutCornerChance * 0.5f)) model.cells.Set({x, z}, CellKind::Void);
    }

    // A reference, so the configuration has to outlive the builder; BuildGrid uses the builder up
    // within its one call.
    const GridConfig& config;
    SeededStream random;
    std::vector<GridRect> rooms;
    std::vector<Corridor> corridors;
};

}  // namespace

GridModel BuildGrid(const GridConfig& config) {
    return GridBuilder(config).Build();
}

}  // namespace framework

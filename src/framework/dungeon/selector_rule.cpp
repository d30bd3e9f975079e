/*
 * Holds the built-in tests on a socket and the table of names by which themes reach them; none of
 * them draws a random number.
 */
#include "framework/dungeon/selector_rule.h"

namespace framework {
namespace {

/// Cells behind a backdrop that must be empty. Enough for scenery about twelve units tall.
constexpr int BACKDROP_DEPTH = 4;

bool IsChecker(const Socket& socket, const GridModel&, SeededStream&) {
    // A negative odd sum leaves -1, which is not 0 either, so the pattern holds across the origin.
    return (socket.cell.x + socket.cell.z) % 2 == 0;
}

bool IsInterior(const Socket& socket, const GridModel& model, SeededStream&) {
    return std::ranges::all_of(GRID_DIRECTIONS,
                               [&](GridPoint step) { return model.cells.At(socket.cell + step) == CellKind::Room; });
}

bool IsInRoom(const Socket& socket, const GridModel& model, SeededStream&) {
    return model.cells.At(socket.cell) == CellKind::Room;
}

bool IsBackdrop(const Socket& socket, const GridModel& model, SeededStream&) {
    for (int depth = 1; depth <= BACKDROP_DEPTH; ++depth) {
        // Each step also checks the east and south neighbours, so the diagonal band has no gaps:
        // depth 1 covers the cells to the north-west, north and west.
        const GridPoint behind = socket.cell + (NORTH + WEST) * depth;
        if (model.IsFloor(behind) || model.IsFloor(behind + EAST) || model.IsFloor(behind + SOUTH)) return false;
    }
    return true;
}

bool IsFacingCamera(const Socket& socket, const GridModel&, SeededStream&) {
    // Nook headings can pass 360: 495 becomes 135, which faces south-east.
    const float heading = std::fmod(socket.heading, 360.0f);
    return heading >= 90 && heading <= 180;
}

bool IsGenerated(const Socket&, const GridModel& model, SeededStream&) {
    // Plans read by ReadStageMap list no rooms, so this is false for them.
    return !model.rooms.empty();
}

}  // namespace

SelectorRules StandardSelectorRules() {
    return {{"Checker", IsChecker},   {"Interior", IsInterior},         {"InRoom", IsInRoom},
            {"Backdrop", IsBackdrop}, {"FacingCamera", IsFacingCamera}, {"Generated", IsGenerated}};
}

}  // namespace framework

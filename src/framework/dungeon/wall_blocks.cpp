/*
 * Scans the void cells around the floor and starts a strip, one cell thick, at each bordering cell
 * that no earlier strip covers.
 */
#include "framework/dungeon/wall_blocks.h"

#include <algorithm>

namespace framework {
namespace {

bool BordersFloor(const GridModel& model, GridPoint cell) {
    // Diagonal neighbours do not count, so a void cell that touches floor only at a corner is left
    // out.
    return !model.IsFloor(cell) &&
           std::ranges::any_of(GRID_DIRECTIONS, [&](GridPoint direction) { return model.IsFloor(cell + direction); });
}

int RunLength(const GridModel& model, GridPoint start, GridPoint direction) {
    int length = 0;
    while (BordersFloor(model, start + direction * length)) ++length;
    return length;
}

}  // namespace

std::vector<GridRect> FindWallBlocks(const GridModel& model) {
    std::vector<GridRect> blocks;
    model.cells.Bounds().Grown(1).ForEach([&](GridPoint cell) {
        const auto covers = [&](const GridRect& block) { return block.Contains(cell); };
        if (!BordersFloor(model, cell) || std::ranges::any_of(blocks, covers)) return;
        const int east = RunLength(model, cell, EAST), north = RunLength(model, cell, NORTH);
        // The longer run wins and a tie goes east: runs of 3 east and 1 north give a strip of
        // three cells. Strips may overlap, since a run ignores earlier ones.
        blocks.push_back({cell, cell + (east >= north ? GridPoint{east, 1} : GridPoint{1, north})});
    });
    return blocks;
}

}  // namespace framework

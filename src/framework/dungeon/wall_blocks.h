#pragma once

#include <vector>

#include "framework/dungeon/grid_model.h"

namespace framework {

/// Covers the void cells that touch the floor with a few rectangles, each of which becomes one wall collider.
std::vector<GridRect> FindWallBlocks(const GridModel& model);

}  // namespace framework

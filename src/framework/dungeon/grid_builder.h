#pragma once

#include <cstdint>

#include "framework/dungeon/grid_model.h"

namespace framework {

/// What a floor is grown from. Sizes and lengths are in cells. The known-good seeds fit the defaults.
struct GridConfig {
    uint32_t seed = 0;
    float cellSize = 3.0f;
    int minRooms = 9;
    int maxRooms = 11;
    int minRoomSize = 3;
    int maxRoomSize = 6;
    int minCorridorLength = 2;
    int maxCorridorLength = 3;
    int maxLoopLength = 6;
    int maxLoops = 3;
    float wideCorridorChance = 0.5f;
    float cutCornerChance = 0.45f;
};

/// Grows rooms one off another along straight corridors, so that every room can be reached, then joins rooms that
/// happen to face each other into loops. The same configuration always gives the same plan.
GridModel BuildGrid(const GridConfig& config);

}  // namespace framework

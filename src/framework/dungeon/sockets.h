#pragma once

#include <vector>

#include "framework/dungeon/grid_model.h"

namespace framework {

/// The kinds of place a theme can fill; docs/themes.md says where each lies and which way it faces.
enum class SocketKind {
    Floor,
    CorridorFloor,
    TallWall,
    LowWall,
    TallPost,
    LowPost,
    Cliff,
    CliffCorner,
    Threshold,
    FarSide,
    NearSide,
    Nook,
    RoomCenter,
    Outside,
    Mark,
};

struct Socket {
    SocketKind kind;
    GridPoint cell;
    Vec3 position;    ///< In the floor's own space.
    float heading;    ///< Degrees clockwise from north.
    char letter = 0;  ///< Of a mark on a stage's map.
};

/// Every socket of a plan, in a fixed order. The camera is taken to look from the south-east: a wall or post is tall
/// only where no floor lies behind it.
std::vector<Socket> FindSockets(const GridModel& model);

}  // namespace framework

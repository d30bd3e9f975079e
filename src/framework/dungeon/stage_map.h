#pragma once

#include "engine/resources/xml.h"
#include "framework/dungeon/grid_model.h"

namespace framework {

/// Reads a hand-drawn plan, north row first: `~` void, `.` room floor, `,` corridor floor. A capital letter marks a
/// floor cell, which is corridor when corridor lies beside it and no room does; a small letter marks a void cell.
/// The plan has no rooms, and its middle cell is cell (0, 0).
GridModel ReadStageMap(const XmlNode& map, float cellSize);

}  // namespace framework

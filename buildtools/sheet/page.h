#pragma once

#include <string>
#include <vector>

#include "engine/render/gpu/bitmap.h"

namespace sheet {

struct Cell {
    engine::Bitmap picture;
    std::string label;
};

/// Lays cells of one size out in rows, each over its label.
engine::Bitmap ComposePage(const std::vector<Cell>& cells, int columns);

}  // namespace sheet

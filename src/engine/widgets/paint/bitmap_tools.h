#pragma once

#include "engine/render/gpu/bitmap.h"

namespace engine {

bool IsOpaque(const Bitmap& bitmap);

/// The `size` pixels from `corner` on; beyond the bitmap its edge pixels repeat.
Bitmap Region(const Bitmap& bitmap, glm::ivec2 corner, glm::ivec2 size);

/// Half the size, each pixel the mean of four.
Bitmap Halved(Bitmap bitmap);

}  // namespace engine

#pragma once

#include <string_view>

#include "engine/render/gpu/bitmap.h"

namespace engine {

bool IsStockSprite(std::string_view name);

/// One of the white shapes that effects are made of, such as "glow"; docs/effects.md lists them.
Bitmap DrawStockSprite(std::string_view name, int size);

}  // namespace engine

#pragma once

#include "engine/render/gpu/bitmap.h"
#include "engine/resources/resources.h"

namespace engine {

/// The PNG or SVG at a resource path. An SVG is drawn to fit `size`, or at its own size for zero.
Bitmap LoadPicture(const Resources& resources, std::string_view path, glm::ivec2 size = {});

}  // namespace engine

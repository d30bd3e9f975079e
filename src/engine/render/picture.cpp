/*
 * Prefers the PNG when a path has both forms, and `size` then goes unused. A decoding error is
 * thrown again with the path in front.
 */
#include "engine/render/picture.h"

#include <fmt/format.h>

namespace engine {

Bitmap LoadPicture(const Resources& resources, std::string_view path, glm::ivec2 size) {
    const bool isPng = resources.Exists(path, ".png");
    const std::string bytes = resources.ReadText(path, isPng ? ".png" : ".svg");
    try {
        return isPng ? Bitmap::FromPng(bytes) : Bitmap::FromSvg(bytes, size);
    } catch (const std::runtime_error& error) {
        throw ResourceError(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace engine

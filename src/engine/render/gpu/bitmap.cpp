/*
 * Reads, edits and writes pictures on the CPU through SDL. Loading wraps the bytes in a stream,
 * lets SDL_image decode them and copies the result into tightly packed RGBA rows. Streams and
 * surfaces are held by owning pointers, so they are released on failure too.
 */
#include "engine/render/gpu/bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
    // SDL gives no stream for zero bytes, hence the message below.
    Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) throw std::runtime_error("the picture is empty");
    return stream;
}

Surface Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(fmt::format("unreadable picture: {}", SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

Bitmap ToBitmap(Surface rgba) {
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32)
        rgba = Own(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap({rgba->w, rgba->h});
    const auto* row = static_cast<const glm::u8vec4*>(rgba->pixels);
    // The pitch is in bytes and may include padding, so rows advance by it and not by the width.
    // The width check keeps At from indexing an empty vector.
    for (int y = 0; y < rgba->h && rgba->w > 0; ++y, row += rgba->pitch / 4)
        std::copy_n(row, rgba->w, &bitmap.At(0, y));
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 extent, glm::u8vec4 fill)
    : size(extent), pixels(static_cast<std::size_t>(extent.x * extent.y), fill) {}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    // The temporary stream lives until the end of the whole expression, so it closes only after
    // decoding.
    return ToBitmap(Own(IMG_LoadPNG_RW(Open(bytes).get())));
}

Bitmap Bitmap::FromSvg(std::string_view text, glm::ivec2 size) {
    return ToBitmap(Own(IMG_LoadSizedSVG_RW(Open(text).get(), size.x, size.y)));
}

void Bitmap::Paste(const Bitmap& source, glm::ivec2 corner) {
    // A corner at (-2, 0) starts at column 0 here and reads the source from column 2.
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + source.size, size);
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) At(x, y) = source.At(x - corner.x, y - corner.y);
}

void Bitmap::MultiplyByAlpha() {
    for (glm::u8vec4& pixel : pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest: 100 at alpha 128 gives 12927 / 255 = 50.
        pixel = {(glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a};
    }
}

void Bitmap::DivideByAlpha() {
    for (glm::u8vec4& pixel : pixels) {
        // Added light has colour but no coverage: it needs enough alpha to be seen in a file.
        const int alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
        // The largest channel serves as alpha, so no quotient exceeds 255: (100, 50, 0) with alpha
        // 0 becomes (255, 127, 0) with alpha 100.
        if (alpha > 0 && alpha < 255) pixel = {glm::ivec3(pixel) * 255 / alpha, alpha};
        pixel.a = static_cast<glm::u8>(alpha);
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    auto* data = const_cast<glm::u8vec4*>(pixels.data());  // SDL only reads it.
    // The surface borrows these pixels and does not free them, so it must not outlive the bitmap.
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(data, size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

}  // namespace engine

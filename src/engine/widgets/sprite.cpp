/*
 * Loads a picture by its path without extension, taking the PNG when both kinds exist, and keeps
 * the encoded bytes with the size from their header. Pixels are made only on request, by
 * Rasterise(). AlphaAt() calls it once for a small copy and keeps that in a mutable member, so its
 * first call writes to a const sprite.
 */
#include "engine/widgets/sprite.h"

#include <fmt/format.h>

#include "engine/resources/resources.h"
#include "engine/scene/fields.h"
#include "engine/widgets/paint/bitmap_tools.h"

namespace engine {
namespace {

constexpr float HIT_SHAPE_SIZE = 128;

/// The width and the height stand at a fixed place in the file, four bytes each, the highest first.
Vec2 PngSize(std::string_view bytes, std::string_view path) {
    constexpr size_t SIZE_OFFSET = 16;
    if (!bytes.starts_with("\x89PNG") || bytes.size() < SIZE_OFFSET + 8)
        throw ResourceError(fmt::format("{}.png is not a PNG file", path));
    // Bytes 0 to 3 build the width and 4 to 7 the height: 00 00 01 2C gives 1 << 8 | 0x2C = 300.
    // The unsigned cast keeps bytes from 0x80 up from spreading their sign over the higher bits.
    glm::uvec2 size{0};
    for (int index = 0; index < 8; ++index)
        size[index / 4] = size[index / 4] << 8 | static_cast<uint8_t>(bytes[SIZE_OFFSET + index]);
    return size;
}

}  // namespace

const Sprite& Sprite::Load(Resources& resources, std::string_view path) {
    return resources.Cached<Sprite>(path, [&] { return Sprite(resources, path); });
}

const Sprite* Sprite::Read(Fields& fields, std::string_view field, Resources& resources) {
    std::string path;
    fields.Read(field, path);
    if (path.empty()) return nullptr;
    if (!Sprite::Exists(resources, path))
        fields.Node().Find(field)->source.Fail(fmt::format("there is no picture \"{}\"", path));
    return &Sprite::Load(resources, path);
}

bool Sprite::Exists(const Resources& resources, std::string_view path) {
    return resources.Exists(path, ".svg") || resources.Exists(path, ".png");
}

Sprite::Sprite(const Resources& resources, std::string_view resourcePath) : path(resourcePath) {
    if (resources.Exists(path, ".png")) {
        png = resources.ReadText(path, ".png");
        size = PngSize(png, path);
    } else {
        svg = resources.ReadText(path, ".svg");
        ReadSvgHeader();
    }
}

void Sprite::ReadSvgHeader() {
    const XmlNode root = ParseXml(svg, path + ".svg");
    const Vec4 viewBox = root.Get("viewBox", Vec4(0));
    // The view box's own width and height stand in for missing attributes; with neither, the size
    // is 0 and is refused below.
    size = {root.Get("width", viewBox.z), root.Get("height", viewBox.w)};
    if (size.x <= 0 || size.y <= 0) root.Fail("a sprite needs a width and a height");
    root.Read("data-slice", border);
    root.Read("data-middle", middle);
}

Bitmap Sprite::Rasterise(float scale) const {
    if (svg.empty()) {
        Bitmap bitmap = Bitmap::FromPng(png);
        // A scale of 0.25 is halved at 0.25 and at 0.5, and stops at 1 with a quarter of the size.
        while (scale < 0.6f) {
            bitmap = Halved(std::move(bitmap));
            scale *= 2;
        }
        return bitmap;
    }
    // The drawing keeps its aspect, so one side may end in a partly covered pixel, which would show as a seam.
    const Vec2 asked = glm::max(glm::round(size * scale), 1.0f);
    // At scale 0.25, a drawing of 100 by 30 asks for 25 by 8 but covers only 25 by 7.5, so the
    // eighth row is cut off. The 0.05 below keeps a rounding error from costing a whole pixel.
    const Vec2 covered = size * std::min(asked.x / size.x, asked.y / size.y);
    const glm::ivec2 whole = glm::max(covered + 0.05f, 1.0f);
    Bitmap bitmap = Bitmap::FromSvg(svg, asked);
    if (bitmap.size == whole) return bitmap;
    return Region(bitmap, {0, 0}, whole);
}

float Sprite::AlphaAt(Vec2 place) const {
    if (hitShape.pixels.empty()) hitShape = Rasterise(HIT_SHAPE_SIZE / std::max(size.x, size.y));
    // Places count up from the bottom, rows down from the top. The clamp catches an edge at
    // exactly 1, which would land one past the last pixel.
    const glm::ivec2 pixel = Vec2(place.x, 1 - place.y) * Vec2(hitShape.size);
    const glm::ivec2 inside = glm::clamp(pixel, glm::ivec2(0), hitShape.size - 1);
    return static_cast<float>(hitShape.At(inside.x, inside.y).a) / 255;
}

}  // namespace engine

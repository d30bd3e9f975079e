#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/glm.hpp>

namespace engine {

/// A picture in memory: RGBA, top row first, alpha not multiplied in. Needs no graphics context.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<glm::u8vec4> pixels;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, glm::u8vec4 fill = glm::u8vec4(0));

    /// Both throw std::runtime_error on data they cannot read.
    static Bitmap FromPng(std::string_view bytes);
    /// Rasterises to fit `size`, keeping the aspect; zero means the drawing's own size.
    static Bitmap FromSvg(std::string_view text, glm::ivec2 size = {});

    glm::u8vec4& At(int x, int y) { return pixels[static_cast<std::size_t>(y * size.x + x)]; }
    const glm::u8vec4& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.x + x)]; }

    /// Copies `source` over this picture with its top left corner at `corner`, clipped to the edges.
    void Paste(const Bitmap& source, glm::ivec2 corner);
    void MultiplyByAlpha();
    void DivideByAlpha();

    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine

/*
 * Draws labelled pictures onto one bitmap, row by row. ComposePage opens the font once, takes the
 * first cell's size for all and pastes a strip from DrawLabel directly under each picture. It
 * needs at least one cell and a column count above zero, as it reads the first cell and divides by
 * the count.
 */
#include "page.h"

#include <memory>
#include <stdexcept>

#include <SDL_ttf.h>

namespace sheet {
namespace {

constexpr const char* FONT_FILE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr int FONT_SIZE = 14;
constexpr int LABEL_HEIGHT = 22;
constexpr int GAP = 2;
constexpr glm::u8vec4 PAPER{20, 18, 26, 255};

engine::Bitmap DrawLabel(TTF_Font* font, const std::string& text, int width) {
    engine::Bitmap label({width, LABEL_HEIGHT}, PAPER);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> lettering(
        TTF_RenderUTF8_Shaded(font, text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!lettering) return label;
    // A label that is too long keeps its end, which is what tells cells apart.
    const int skipped = std::max(lettering->w - width, 0);
    // One byte per pixel, 0 for background up to 255 for full ink. Lettering 400 wide in a strip
    // of 320 skips 80 columns.
    const auto* coverage = static_cast<const uint8_t*>(lettering->pixels);
    for (int y = 0; y < std::min(lettering->h, LABEL_HEIGHT); ++y)
        for (int x = skipped; x < lettering->w; ++x)
            label.At(x - skipped, y) = glm::max(PAPER, glm::u8vec4(coverage[y * lettering->pitch + x]));
    return label;
}

}  // namespace

engine::Bitmap ComposePage(const std::vector<Cell>& cells, int columns) {
    TTF_Init();
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(FONT_FILE, FONT_SIZE), TTF_CloseFont);
    if (!font) throw std::runtime_error(TTF_GetError());

    const int count = static_cast<int>(cells.size());
    const glm::ivec2 size = cells.front().picture.size;
    const glm::ivec2 step = size + glm::ivec2(GAP, LABEL_HEIGHT);
    // Rounds rows up: 7 cells in 3 columns give (7 + 2) / 3 = 3. Fewer cells than columns narrow
    // the page.
    engine::Bitmap page(step * glm::ivec2(std::min(columns, count), (count + columns - 1) / columns), PAPER);
    for (int index = 0; index < count; ++index) {
        const glm::ivec2 corner = step * glm::ivec2(index % columns, index / columns);
        page.Paste(cells[index].picture, corner);
        page.Paste(DrawLabel(font.get(), cells[index].label, size.x), corner + glm::ivec2(0, size.y));
    }
    return page;
}

}  // namespace sheet

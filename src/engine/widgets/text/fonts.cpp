/*
 * Opens a font file for each style, remembers advances, and renders single glyphs as trimmed white
 * pictures. Requests reach a font through Open(), which first waits for the thread of OpenAhead(),
 * since that thread fills the same array without a lock. A font has one SDL_ttf handle whose size
 * and outline change from call to call, so measuring and rendering both set them through Select()
 * first. With no lock anywhere, calls must come from one thread at a time.
 */
#include "engine/widgets/text/fonts.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include <SDL_ttf.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr const char* FONT_FOLDER = "/usr/share/fonts/opentype/noto/";
constexpr const char* FONT_FILES[] = {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", "NotoSerifCJK-Bold.ttc"};

/// Measured at the fonts' own units per em, advances are exact at every size.
constexpr int MEASURING_SIZE = 1000;

/// The inked part of a rendered line, and its place in that line.
GlyphPicture CutOutInk(const SDL_Surface& line) {
    const auto alphaAt = [&line](int x, int y) {
        // The pitch is in bytes and may be more than the width needs, so rows are stepped by it
        // and not by `w`.
        return static_cast<const Uint32*>(line.pixels)[y * line.pitch / 4 + x] >> line.format->Ashift & 0xFF;
    };
    // The box starts inside out, so the first inked pixel sets both corners; without ink, `last`
    // stays at -1.
    glm::ivec2 first{line.w, line.h}, last{-1};
    for (int y = 0; y < line.h; ++y) {
        for (int x = 0; x < line.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};

    // Ink from x = 5 to 9 gives a width of 9 - 5 + 3 = 7: five pixels and a clear one on either
    // side.
    GlyphPicture glyph{Bitmap(last - first + 3), first - 1};
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            glyph.bitmap.At(x - glyph.corner.x, y - glyph.corner.y) = {255, 255, 255, alphaAt(x, y)};
    return glyph;
}

}  // namespace

class Fonts::Font {
public:
    Font(FontStyle style, FontFace face) {
        const std::string file = fmt::format("{}{}", FONT_FOLDER, FONT_FILES[static_cast<int>(style)]);
        font = TTF_OpenFontIndex(file.c_str(), size, static_cast<long>(face));
        if (!font) throw std::runtime_error(fmt::format("Cannot open the font {}: {}", file, TTF_GetError()));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    // The destructor closes the handle, so a copy would close it twice.
    Font(const Font&) = delete;
    ~Font() { TTF_CloseFont(font); }

    bool HasGlyph(char32_t code) const { return TTF_GlyphIsProvided32(font, code) != 0; }

    float Advance(char32_t code) {
        const auto [entry, isNew] = advances.try_emplace(code, 0.0f);
        if (isNew) {
            // Takes off an outline left by Rasterise(). An advance of 500 at this size is kept as
            // 0.5 ems.
            Select(MEASURING_SIZE, 0);
            int advance = 0;
            TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = static_cast<float>(advance) / MEASURING_SIZE;
        }
        return entry->second;
    }

    GlyphPicture Rasterise(char32_t code, int newSize, int newOutline) {
        Select(newSize, 0);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
        // Where the pen stands in the rendered surface. A glyph that reaches 3 pixels left of the
        // pen puts it at x = 3, and an outline of 2 moves it to 5; one taller than the ascent
        // lowers the baseline likewise.
        const glm::ivec2 pen = glm::ivec2(std::max(0, -left), std::max(TTF_FontAscent(font), top)) + newOutline;

        Select(newSize, newOutline);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
            TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface);
        if (!line) return {};  // A glyph without width has no picture.
        GlyphPicture glyph = CutOutInk(*line);
        // From the surface's corner to the pen's: ink above the baseline now has a negative y.
        glyph.corner -= pen;
        return glyph;
    }

private:
    void Select(int newSize, int newOutline) {
        // The two fields mirror the handle's state, so it must not be changed elsewhere.
        if (newOutline != outline) TTF_SetFontOutline(font, outline = newOutline);
        if (newSize != size) TTF_SetFontSize(font, size = newSize);
    }

    TTF_Font* font;
    int size = MEASURING_SIZE;
    int outline = 0;
    std::unordered_map<char32_t, float> advances;
};

Fonts::Fonts() {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
}

Fonts::~Fonts() {
    // The order matters: the thread still uses the library and the array, and the fonts must close
    // before the library quits.
    AwaitOpening();
    styles = {};
    TTF_Quit();
}

void Fonts::SetFace(FontFace newFace) {
    // The thread reads `face` and fills `styles`, so neither may change while it runs.
    AwaitOpening();
    if (newFace != face) styles = {};
    face = newFace;
}

void Fonts::OpenAhead() {
    AwaitOpening();
    opening = std::async(std::launch::async, [this] {
        for (size_t style = 0; style < styles.size(); ++style) {
            // Caught for each style, so that one failure neither stops the others nor comes out of
            // opening.get() in an unrelated call.
            try {
                if (!styles[style]) styles[style] = std::make_unique<Font>(static_cast<FontStyle>(style), face);
            } catch (const std::exception&) {
                // Told at the first use, as without this.
            }
        }
        SDL_TLSCleanup();  // SDL frees its error buffer only for threads that it started itself.
    });
}

void Fonts::AwaitOpening() {
    // get() leaves the future invalid, so later calls return at once.
    if (opening.valid()) opening.get();
}

bool Fonts::HasGlyph(char32_t code) {
    return Open(FontStyle::Regular).HasGlyph(code);
}

float Fonts::Advance(FontStyle style, char32_t code) {
    return Open(style).Advance(code);
}

GlyphPicture Fonts::Rasterise(FontStyle style, char32_t code, int size, int outline) {
    return Open(style).Rasterise(code, size, outline);
}

Fonts::Font& Fonts::Open(FontStyle style) {
    AwaitOpening();
    auto& font = styles[static_cast<size_t>(style)];
    if (!font) font = std::make_unique<Font>(style, face);
    return *font;
}

}  // namespace engine

#pragma once

#include <array>
#include <future>
#include <memory>

#include "engine/render/gpu/bitmap.h"

namespace engine {

/// Whose forms the characters shared by the East Asian scripts take. Every face also holds all the other scripts.
enum class FontFace { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

enum class FontStyle { Regular, Bold, Title };

/// One glyph as ink: white, with a clear margin of one pixel; empty for a blank.
struct GlyphPicture {
    Bitmap bitmap;
    glm::ivec2 corner{0};  ///< From the pen on the baseline to the top left pixel, y down.
};

/// The game's typefaces. A style's file is opened when it is first asked for, unless OpenAhead() has opened it;
/// nothing here needs a GL context.
class Fonts {
public:
    Fonts();
    ~Fonts();

    FontFace Face() const { return face; }
    void SetFace(FontFace newFace);
    /// Opens the files of every style on a thread of its own; whatever next uses these fonts waits for it. A file that
    /// does not open is tried again, and reported, when it is first asked for.
    void OpenAhead();

    bool HasGlyph(char32_t code);
    /// How far the pen moves after `code`, in ems.
    float Advance(FontStyle style, char32_t code);
    /// With `outline` above 0, the stroke of that radius around the glyph in place of the glyph. Sizes in pixels.
    GlyphPicture Rasterise(FontStyle style, char32_t code, int size, int outline);

private:
    class Font;
    Font& Open(FontStyle style);
    void AwaitOpening();

    FontFace face = FontFace::Japanese;
    std::array<std::unique_ptr<Font>, 3> styles;
    std::future<void> opening;
};

}  // namespace engine

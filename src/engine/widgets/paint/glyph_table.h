#pragma once

#include <cstdint>
#include <vector>

#include "engine/widgets/paint/atlas.h"

namespace engine {

struct AtlasGlyph {
    TextureRegion region;  ///< Without a texture for a blank.
    Rect rect;             ///< From the pen, in ems.
};

/// Glyphs by a key that names the font, the letter and the sizes. Each letter of each text is looked up every frame,
/// so they lie in one block, where a lookup mostly touches a single entry.
class GlyphTable {
public:
    /// Null when there is none. It holds until the next Add().
    const AtlasGlyph* Find(uint64_t key) const;
    const AtlasGlyph& Add(uint64_t key, const AtlasGlyph& glyph);
    /// Keeps the memory.
    void Clear();

private:
    struct Entry {
        uint64_t key = 0;
        bool isUsed = false;
        AtlasGlyph glyph;
    };

    size_t IndexOf(uint64_t key) const;
    void Grow();

    std::vector<Entry> entries;
    size_t used = 0;
};

}  // namespace engine

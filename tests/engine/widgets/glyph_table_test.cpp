/*
 * Fills a GlyphTable with 1200 distinct keys, then checks finding, missing, replacing and
 * clearing.
 */
#include "engine/widgets/paint/glyph_table.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Puts the number into rect.max.y, where the test reads it back to tell the glyphs apart.
AtlasGlyph GlyphNumbered(uint64_t number) {
    const float x = static_cast<float>(number);
    return {{nullptr, {Vec2(x), Vec2(x + 1)}}, {Vec2(0), Vec2(x)}};
}

TEST(GlyphTable, FindsEveryGlyphAddedThroughGrowthUntilCleared) {
    GlyphTable table;
    // Keys as the cache makes them: letters in the low bits, then the size and the outline far above.
    std::vector<uint64_t> keys;
    for (uint64_t size : {12, 24})
        for (uint64_t outline : {0, 3})
            for (uint64_t code = 0x21; code < 0x21 + 300; ++code) keys.push_back(code | size << 24 | outline << 40);
    for (uint64_t index = 0; index < keys.size(); ++index) table.Add(keys[index], GlyphNumbered(index));

    for (uint64_t index = 0; index < keys.size(); ++index) {
        const AtlasGlyph* found = table.Find(keys[index]);
        ASSERT_NE(found, nullptr) << "key " << keys[index];
        EXPECT_EQ(found->rect.max.y, static_cast<float>(index)) << "key " << keys[index];
    }
    // These are neighbours of real keys: a code just below the first, and a size that was not
    // added. Both must miss rather than return a glyph close by.
    EXPECT_EQ(table.Find(0x20 | 12 << 24), nullptr);
    EXPECT_EQ(table.Find(0x21 | uint64_t{36} << 24), nullptr);

    // Adding a key again replaces its glyph.
    table.Add(keys[5], GlyphNumbered(9999));
    EXPECT_EQ(table.Find(keys[5])->rect.max.y, 9999);

    table.Clear();
    for (const uint64_t key : keys) EXPECT_EQ(table.Find(key), nullptr) << "key " << key;
    // A cleared table takes glyphs again.
    table.Add(keys[0], GlyphNumbered(7));
    EXPECT_EQ(table.Find(keys[0])->rect.max.y, 7);
}

}  // namespace
}  // namespace engine

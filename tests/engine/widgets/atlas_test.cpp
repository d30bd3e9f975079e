/*
 * Adds two bitmaps of equal width to an empty atlas and checks whether they end up on one shelf.
 */
#include "engine/widgets/paint/atlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Atlas, APictureSharesAShelfOnlyAsHighAsItNeedsOrALittleHigher) {
    const struct {
        int first, second;
        bool shares;
    } cases[] = {{70, 50, true},  {70, 60, true},  {40, 20, true},  {64, 64, true},
                 {70, 20, false}, {48, 64, false}, {200, 90, false}};
    for (const auto [first, second, shares] : cases) {
        Atlas atlas;
        const TextureRegion lower = *atlas.Add(Bitmap({30, first}));
        const TextureRegion higher = *atlas.Add(Bitmap({30, second}));
        // Pictures on one shelf share this edge: 50 joins 70, while 20 is too low for that shelf
        // and 64 too high for the one made for 48.
        EXPECT_EQ(lower.uv.max.y == higher.uv.max.y, shares) << first << " then " << second;
    }
}

}  // namespace
}  // namespace engine

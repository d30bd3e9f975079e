#include "engine/widgets/paint/glyph_table.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr size_t FIRST_SIZE = 256;

}  // namespace

size_t GlyphTable::IndexOf(uint64_t key) const {
    // Fibonacci hashing spreads keys that differ only in their low bits, as letters of one font do.
    const int bits = std::countr_zero(entries.size());
    size_t index = static_cast<size_t>((key * 0x9E3779B97F4A7C15u) >> (64 - bits));
    while (entries[index].isUsed && entries[index].key != key) index = (index + 1) & (entries.size() - 1);
    return index;
}

const AtlasGlyph* GlyphTable::Find(uint64_t key) const {
    if (entries.empty()) return nullptr;
    const Entry& entry = entries[IndexOf(key)];
    return entry.isUsed ? &entry.glyph : nullptr;
}

const AtlasGlyph& GlyphTable::Add(uint64_t key, const AtlasGlyph& glyph) {
    // At most half full, so that a search ends soon.
    if (2 * (used + 1) > entries.size()) Grow();
    Entry& entry = entries[IndexOf(key)];
    if (!entry.isUsed) ++used;
    entry = {key, true, glyph};
    return entry.glyph;
}

void GlyphTable::Clear() {
    std::ranges::fill(entries, Entry{});
    used = 0;
}

void GlyphTable::Grow() {
    std::vector<Entry> old(std::max(FIRST_SIZE, 2 * entries.size()));
    old.swap(entries);
    used = 0;
    for (const Entry& entry : old)
        if (entry.isUsed) Add(entry.key, entry.glyph);
}

}  // namespace engine

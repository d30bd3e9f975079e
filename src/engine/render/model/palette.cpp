/*
 * Works out colour words by taking off one modifier at a time and following names through
 * overrides and palette entries.
 */
#include "engine/render/model/palette.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int MAX_ALIAS_DEPTH = 16;

}  // namespace

std::vector<Color> Palette::Resolve(const XmlAttribute& attribute) const {
    std::vector<Color> colors;
    // Each word starts at depth 0, so the limit counts aliases in a row and not words.
    for (const std::string_view word : Words(attribute.value)) colors.push_back(ResolveWord(word, attribute.source, 0));
    if (colors.empty()) attribute.FailUnreadable();
    return colors;
}

Color Palette::ResolveWord(std::string_view word, const SourceLine& source, int depth) const {
    const size_t mark = word.find_last_of("*@");
    if (mark == word.npos) return ResolveName(word, source, depth);
    // A "#" after the "*" means a colour to multiply by, not a number.
    if (word.substr(mark).starts_with("*#"))
        return ResolveWord(word.substr(0, mark), source, depth) * ResolveName(word.substr(mark + 1), source, depth);
    float amount = 0;
    if (!Parse(word.substr(mark + 1), amount)) source.Fail(fmt::format("cannot read the colour \"{}\"", word));
    const Color color = ResolveWord(word.substr(0, mark), source, depth);
    // "*0.5" halves red, green and blue and leaves alpha alone, while "@0.5" acts on alpha.
    return color * (word[mark] == '*' ? Color{amount, amount, amount, 1} : WHITE.WithAlpha(amount));
}

Color Palette::ResolveName(std::string_view name, const SourceLine& source, int depth) const {
    if (Color literal; name.starts_with('#') && Parse(name, literal)) return literal;
    // Overrides come before entries, so an alias that leads to an overridden name changes with it.
    if (const auto found = overrides.find(name); found != overrides.end()) return found->second;
    const auto entry = entries.find(name);
    if (entry == entries.end()) source.Fail(fmt::format("unknown colour \"{}\"", name));
    if (depth > MAX_ALIAS_DEPTH) source.Fail(fmt::format("the colour \"{}\" is made of itself", name));
    return ResolveWord(entry->second.value, entry->second.source, depth + 1);
}

}  // namespace engine

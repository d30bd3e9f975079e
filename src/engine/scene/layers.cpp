/*
 * Gives each new layer name the next free number and turns lists of names into bit masks.
 */
#include "engine/scene/layers.h"

#include <fmt/format.h>

#include "engine/resources/xml.h"

namespace engine {

int Layers::Index(std::string_view name) {
    const auto index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (index == MAX) throw ResourceError(fmt::format("no room for the layer \"{}\"", name));
    if (index == std::ssize(names)) names.emplace_back(name);
    return index;
}

LayerMask Layers::Mask(std::string_view list) {
    LayerMask mask;
    // Words apply from left to right: "* !UI" leaves UI out, while "!UI *" has every layer.
    for (const std::string_view word : Words(list)) {
        if (word.starts_with('!'))
            mask.bits &= ~LayerMask::Of(Index(word.substr(1))).bits;
        else
            mask = mask | (word == "*" ? LayerMask::All() : LayerMask::Of(Index(word)));
    }
    return mask;
}

}  // namespace engine

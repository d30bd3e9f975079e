/*
 * Takes the first word as the path and cuts each later word at its first equals sign into a name
 * and a value.
 */
#include "engine/resources/reference.h"

#include <span>

#include <fmt/format.h>

namespace engine {

Reference::Reference(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.empty()) throw ResourceError("a reference needs a path");
    path = words.front();
    for (const std::string_view word : std::span(words).subspan(1)) {
        const size_t equals = word.find('=');
        if (equals == word.npos) throw ResourceError(fmt::format("\"{}\": expected name=value", text));
        // Of a name given twice, the first value stays.
        arguments.emplace(word.substr(0, equals), word.substr(equals + 1));
    }
}

}  // namespace engine
